<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>openings</name>
    <message>
        <source>Sicilian Defense</source>
        <translation>Defesa Siciliana</translation>
    </message>
    <message>
        <source>Ruy Lopez</source>
        <translation>Abertura Espanhola (Ruy López)</translation>
    </message>
    <message>
        <source>French Defense</source>
        <translation>Defesa Francesa</translation>
    </message>
    <message>
        <source>Queen&apos;s Gambit Declined</source>
        <translation>Gambito da Dama Recusado</translation>
    </message>
    <message>
        <source>Queen&apos;s Gambit Accepted</source>
        <translation>Gambito da Dama Aceito</translation>
    </message>
    <message>
        <source>Queen&apos;s Gambit</source>
        <translation>Gambito da Dama</translation>
    </message>
    <message>
        <source>Italian Game</source>
        <translation>Abertura Italiana</translation>
    </message>
    <message>
        <source>English Opening</source>
        <translation>Abertura Inglesa</translation>
    </message>
    <message>
        <source>King&apos;s Gambit Accepted</source>
        <translation>Gambito do Rei Aceito</translation>
    </message>
    <message>
        <source>King&apos;s Gambit Declined</source>
        <translation>Gambito do Rei Recusado</translation>
    </message>
    <message>
        <source>King&apos;s Gambit</source>
        <translation>Gambito do Rei</translation>
    </message>
    <message>
        <source>King&apos;s Indian Defense</source>
        <translation>Defesa Índia do Rei</translation>
    </message>
    <message>
        <source>Caro-Kann Defense</source>
        <translation>Defesa Caro-Kann</translation>
    </message>
    <message>
        <source>Nimzo-Indian Defense</source>
        <translation>Defesa Nimzo-Índia</translation>
    </message>
    <message>
        <source>Queen&apos;s Pawn Game</source>
        <translation>Jogo do Peão da Dama</translation>
    </message>
    <message>
        <source>Semi-Slav Defense</source>
        <translation>Defesa Semi-Eslava</translation>
    </message>
    <message>
        <source>Slav Defense</source>
        <translation>Defesa Eslava</translation>
    </message>
    <message>
        <source>Dutch Defense</source>
        <translation>Defesa Holandesa</translation>
    </message>
    <message>
        <source>Benoni Defense</source>
        <translation>Defesa Benoni</translation>
    </message>
    <message>
        <source>Grünfeld Defense</source>
        <translation>Defesa Grünfeld</translation>
    </message>
    <message>
        <source>Alekhine Defense</source>
        <translation>Defesa Alekhine</translation>
    </message>
    <message>
        <source>Scotch Game</source>
        <translation>Abertura Escocesa</translation>
    </message>
    <message>
        <source>Queen&apos;s Indian Defense</source>
        <translation>Defesa Índia da Dama</translation>
    </message>
    <message>
        <source>Indian Defense</source>
        <translation>Defesa Índia</translation>
    </message>
    <message>
        <source>Petrov&apos;s Defense</source>
        <translation>Defesa Petrov</translation>
    </message>
    <message>
        <source>Four Knights Game</source>
        <translation>Abertura dos Quatro Cavalos</translation>
    </message>
    <message>
        <source>Three Knights Opening</source>
        <translation>Abertura dos Três Cavalos</translation>
    </message>
    <message>
        <source>Zukertort Opening</source>
        <translation>Abertura Zukertort</translation>
    </message>
    <message>
        <source>Scandinavian Defense</source>
        <translation>Defesa Escandinava</translation>
    </message>
    <message>
        <source>Philidor Defense</source>
        <translation>Defesa Philidor</translation>
    </message>
    <message>
        <source>Réti Opening</source>
        <translation>Abertura Réti</translation>
    </message>
    <message>
        <source>Nimzowitsch Defense</source>
        <translation>Defesa Nimzowitsch</translation>
    </message>
    <message>
        <source>Vienna Game</source>
        <translation>Abertura Vienense</translation>
    </message>
    <message>
        <source>Bishop&apos;s Opening</source>
        <translation>Abertura do Bispo</translation>
    </message>
    <message>
        <source>Modern Defense</source>
        <translation>Defesa Moderna</translation>
    </message>
    <message>
        <source>King&apos;s Pawn Game</source>
        <translation>Jogo do Peão do Rei</translation>
    </message>
    <message>
        <source>Catalan Opening</source>
        <translation>Abertura Catalã</translation>
    </message>
    <message>
        <source>Pirc Defense</source>
        <translation>Defesa Pirc</translation>
    </message>
    <message>
        <source>Bird Opening</source>
        <translation>Abertura Bird</translation>
    </message>
    <message>
        <source>Tarrasch Defense</source>
        <translation>Defesa Tarrasch</translation>
    </message>
    <message>
        <source>Polish Opening</source>
        <translation>Abertura Polonesa</translation>
    </message>
    <message>
        <source>Bogo-Indian Defense</source>
        <translation>Defesa Bogo-Índia</translation>
    </message>
    <message>
        <source>King&apos;s Indian Attack</source>
        <translation>Ataque Índio do Rei</translation>
    </message>
    <message>
        <source>Hungarian Opening</source>
        <translation>Abertura Húngara</translation>
    </message>
    <message>
        <source>Center Game</source>
        <translation>Abertura do Centro</translation>
    </message>
    <message>
        <source>Old Indian Defense</source>
        <translation>Defesa Índia Antiga</translation>
    </message>
    <message>
        <source>Trompowsky Attack</source>
        <translation>Ataque Trompowsky</translation>
    </message>
    <message>
        <source>Benko Gambit</source>
        <translation>Gambito Benko</translation>
    </message>
    <message>
        <source>Benko Gambit Accepted</source>
        <translation>Gambito Benko Aceito</translation>
    </message>
    <message>
        <source>English Defense</source>
        <translation>Defesa Inglesa</translation>
    </message>
    <message>
        <source>Torre Attack</source>
        <translation>Ataque Torre</translation>
    </message>
    <message>
        <source>Latvian Gambit</source>
        <translation>Gambito Letão</translation>
    </message>
    <message>
        <source>London System</source>
        <translation>Sistema de Londres</translation>
    </message>
    <message>
        <source>Danish Gambit</source>
        <translation>Gambito Dinamarquês</translation>
    </message>
    <message>
        <source>Elephant Gambit</source>
        <translation>Gambito do Elefante</translation>
    </message>
    <message>
        <source>Owen Defense</source>
        <translation>Defesa Owen</translation>
    </message>
    <message>
        <source>Ponziani Opening</source>
        <translation>Abertura Ponziani</translation>
    </message>
    <message>
        <source>Neo-Grünfeld Defense</source>
        <translation>Defesa Neo-Grünfeld</translation>
    </message>
    <message>
        <source>Englund Gambit</source>
        <translation>Gambito Englund</translation>
    </message>
    <message>
        <source>Richter-Veresov Attack</source>
        <translation>Ataque Richter-Veresov</translation>
    </message>
    <message>
        <source>Czech Defense</source>
        <translation>Defesa Tcheca</translation>
    </message>
    <message>
        <source>Robatsch Defense</source>
        <translation>Defesa Robatsch</translation>
    </message>
    <message>
        <source>Center Game Accepted</source>
        <translation>Abertura do Centro Aceita</translation>
    </message>
    <message>
        <source>Blackmar-Diemer Gambit</source>
        <translation>Gambito Blackmar-Diemer</translation>
    </message>
</context>
</TS>
