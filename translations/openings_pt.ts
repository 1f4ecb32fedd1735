<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>openings</name>
    <message>
        <source>Ruy Lopez</source>
        <translation>Abertura Espanhola (Ruy López)</translation>
    </message>
    <message>
        <source>Queen&apos;s Pawn Game</source>
        <translation>Jogo do Peão da Dama</translation>
    </message>
    <message>
        <source>King&apos;s Pawn Game</source>
        <translation>Jogo do Peão do Rei</translation>
    </message>
    <message>
        <source>Berlin Wall</source>
        <translation>Muro de Berlim</translation>
    </message>
    <message>
        <source>Berlin Wall Defense</source>
        <translation>Defesa do Muro de Berlim</translation>
    </message>
    <message>
        <source>King David&apos;s Opening</source>
        <translation>Abertura do Rei Davi</translation>
    </message>
    <message>
        <source>Noah&apos;s Ark Trap</source>
        <translation>Armadilha da Arca de Noé</translation>
    </message>
    <message>
        <source>Anti-Fried Liver Defense</source>
        <translation>Defesa Anti-Fígado Frito</translation>
    </message>
    <message>
        <source>Anti-Queen&apos;s Indian System</source>
        <translation>Sistema Anti-Índia da Dama</translation>
    </message>
    <message>
        <source>Double-Dutch Gambit</source>
        <translation>Gambito Holandês Duplo</translation>
    </message>
    <message>
        <source>Fully Accepted Variation</source>
        <translation>Variante Totalmente Aceita</translation>
    </message>
</context>
</TS>
