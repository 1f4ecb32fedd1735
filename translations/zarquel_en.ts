<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TAnalysisPanel</name>
    <message>
        <source>Análise</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Avaliação</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Profundidade e velocidade</source>
        <translation>Depth and speed</translation>
    </message>
    <message>
        <source>Linhas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Número de linhas</source>
        <translation>Number of lines</translation>
    </message>
    <message>
        <source>Linha %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Prof. %1 · %2</source>
        <translation>Depth %1 · %2</translation>
    </message>
</context>
<context>
    <name>TEngineDialog</name>
    <message>
        <source>Motor de Xadrez</source>
        <translation>Chess Engine</translation>
    </message>
    <message>
        <source>&amp;Interno (Zarquel)</source>
        <translation>&amp;Built-in (Zarquel)</translation>
    </message>
    <message>
        <source>Programa &amp;UCI:</source>
        <translation>&amp;UCI program:</translation>
    </message>
    <message>
        <source>&amp;Procurar...</source>
        <translation>B&amp;rowse...</translation>
    </message>
    <message>
        <source>Limitar a &amp;força:</source>
        <translation>Limit &amp;strength:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Tempo por lance:</source>
        <translation>&amp;Time per move:</translation>
    </message>
    <message>
        <source> Elo</source>
        <translation> Elo</translation>
    </message>
    <message>
        <source>(nenhum programa encontrado)</source>
        <translation>(no program found)</translation>
    </message>
    <message>
        <source>Consultando o programa...</source>
        <translation>Asking the program...</translation>
    </message>
</context>
<context>
    <name>TEvalBar</name>
    <message>
        <source>Barra de avaliação</source>
        <translation>Evaluation bar</translation>
    </message>
</context>
<context>
    <name>TEvalGraph</name>
    <message>
        <source>Gráfico da avaliação</source>
        <translation>Evaluation graph</translation>
    </message>
    <message>
        <source>Posição %1 de %2: brancas %3%</source>
        <translation>Position %1 of %2: White %3%</translation>
    </message>
</context>
<context>
    <name>TExplorerPanel</name>
    <message>
        <source>Lance</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Brancas</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Empates</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Pretas</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Rating médio</source>
        <translation>Average rating</translation>
    </message>
    <message>
        <source>Explorador</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Lances jogados nesta posição</source>
        <translation>Moves played in this position</translation>
    </message>
    <message>
        <source>Explorador: nenhuma partida nesta posição</source>
        <translation>Explorer: no game in this position</translation>
    </message>
    <message>
        <source>Explorador: %1 lances</source>
        <translation>Explorer: %1 moves</translation>
    </message>
</context>
<context>
    <name>TFluidMediaPlayer</name>
    <message>
        <source>O tocador de música não está aberto.</source>
        <translation>The music player is not open.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a música &quot;%1&quot;: o arquivo não foi encontrado.</source>
        <translation>Could not open the music &quot;%1&quot;: the file was not found.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a música &quot;%1&quot;: não é um arquivo MIDI.</source>
        <translation>Could not open the music &quot;%1&quot;: it is not a MIDI file.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a música: nenhum banco de sons General MIDI foi encontrado (%1).</source>
        <translation>Could not open the music: no General MIDI sound bank was found (%1).</translation>
    </message>
    <message>
        <source>Não foi possível abrir a música: o banco de sons &quot;%1&quot; não pôde ser carregado.</source>
        <translation>Could not open the music: the sound bank &quot;%1&quot; could not be loaded.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a música &quot;%1&quot;.</source>
        <translation>Could not open the music &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível tocar a música: nenhum dispositivo de som está disponível.</source>
        <translation>Could not play the music: no sound device is available.</translation>
    </message>
    <message>
        <source>Não foi possível tocar a música &quot;%1&quot;.</source>
        <translation>Could not play the music &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TGameListDialog</name>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Brancas</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Pretas</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Abrir Partida</source>
        <translation>Open Game</translation>
    </message>
    <message>
        <source>Nome, evento, data ou resultado</source>
        <translation>Name, event, date or result</translation>
    </message>
    <message>
        <source>&amp;Filtrar:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Partidas do arquivo</source>
        <translation>Games in the file</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>%1 partidas no arquivo</source>
        <translation>%1 games in the file</translation>
    </message>
    <message>
        <source>%1 de %2 partidas</source>
        <translation>%1 of %2 games</translation>
    </message>
</context>
<context>
    <name>TLibraryModel</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Brancas</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Pretas</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Abertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Lances</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Precisão</source>
        <translation>Accuracy</translation>
    </message>
</context>
<context>
    <name>TLibraryWindow</name>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Vitórias</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Empates</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Derrotas</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(unnamed)</translation>
    </message>
    <message>
        <source>Por nível</source>
        <translation>By level</translation>
    </message>
    <message>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Por abertura</source>
        <translation>By opening</translation>
    </message>
    <message>
        <source>Abertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Nenhuma partida contra um nível com rating.</source>
        <translation>No game against a rated level.</translation>
    </message>
    <message>
        <source>Rating de desempenho: %1 (%2 pontos em %3 partidas; rating médio dos adversários %4)</source>
        <translation>Performance rating: %1 (%2 points in %3 games; average opponent rating %4)</translation>
    </message>
    <message>
        <source>Minhas Partidas</source>
        <translation>My Games</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Brancas</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Pretas</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Brancas venceram</source>
        <translation>White won</translation>
    </message>
    <message>
        <source>Pretas venceram</source>
        <translation>Black won</translation>
    </message>
    <message>
        <source>família ou ECO (B20-B99)</source>
        <translation>family or ECO (B20-B99)</translation>
    </message>
    <message>
        <source>Buscar &amp;Posição do tabuleiro</source>
        <translation>Search the board&apos;s &amp;position</translation>
    </message>
    <message>
        <source>&amp;Texto:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Cor do humano:</source>
        <translation>Human&apos;s &amp;colour:</translation>
    </message>
    <message>
        <source>&amp;Resultado:</source>
        <translation>&amp;Result:</translation>
    </message>
    <message>
        <source>&amp;Nível:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>A&amp;bertura:</source>
        <translation>O&amp;pening:</translation>
    </message>
    <message>
        <source>&amp;De:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>A&amp;té:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Des&amp;fazer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Exportar...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Importar...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>E&amp;statísticas</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>A partida não pôde ser lida: %1</source>
        <translation>The game could not be read: %1</translation>
    </message>
    <message>
        <source>Minhas Partidas: %1 - %2</source>
        <translation>My Games: %1 - %2</translation>
    </message>
    <message>
        <source>As partidas não puderam ser excluídas: %1</source>
        <translation>The games could not be deleted: %1</translation>
    </message>
    <message>
        <source>As partidas não puderam ser recuperadas: %1</source>
        <translation>The games could not be brought back: %1</translation>
    </message>
    <message>
        <source>Importando partidas...</source>
        <translation>Importing games...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nenhuma partida foi importada: %1</source>
        <translation>No game was imported: %1</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Partidas: %1</source>
        <translation>Games: %1</translation>
    </message>
    <message>
        <source>Partidas importadas: %1. Não foram importadas:</source>
        <translation>Games imported: %1. Not imported:</translation>
    </message>
</context>
<context>
    <name>TMoveGuardBar</name>
    <message>
        <source>Jogar Mesmo Assim</source>
        <translation>Play Anyway</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TOpeningNames</name>
    <message>
        <source>Falta o arquivo de aberturas %1.</source>
        <translation>The openings file %1 is missing.</translation>
    </message>
    <message>
        <source>O arquivo de aberturas %1 está danificado (%2).</source>
        <translation>The openings file %1 is damaged (%2).</translation>
    </message>
</context>
<context>
    <name>TPiecePalette</name>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Escolhida: %1</source>
        <extracomment>What the palette of pieces says is chosen: a piece (&quot;rei branco&quot;) or &quot;vazio&quot;.</extracomment>
        <translation>Chosen: %1</translation>
    </message>
</context>
<context>
    <name>TPositionEditor</name>
    <message>
        <source>Brancas O-O</source>
        <translation>White O-O</translation>
    </message>
    <message>
        <source>Brancas O-O-O</source>
        <translation>White O-O-O</translation>
    </message>
    <message>
        <source>Pretas O-O</source>
        <translation>Black O-O</translation>
    </message>
    <message>
        <source>Pretas O-O-O</source>
        <translation>Black O-O-O</translation>
    </message>
    <message>
        <source>Editar Posição</source>
        <translation>Edit Position</translation>
    </message>
    <message>
        <source>Tabuleiro</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>As setas movem o cursor; %1 põem rei, dama, torre, bispo, cavalo ou peão (maiúscula: peça branca, minúscula: preta); Delete esvazia a casa, como o botão direito do mouse.</source>
        <extracomment>How the editor&apos;s board is used from the keyboard; %1 are the piece letters.</extracomment>
        <translation>The arrow keys move the cursor; %1 put a king, queen, rook, bishop, knight or pawn (upper case: a white piece, lower case: a black one); Delete empties the square, as the right mouse button does.</translation>
    </message>
    <message>
        <source>RDTBCP</source>
        <extracomment>The letters typed on the position editor&apos;s board for a king, queen, rook, bishop, knight and pawn, in this order, six different letters.</extracomment>
        <translation>KQRBNP</translation>
    </message>
    <message>
        <source>&amp;Brancas</source>
        <translation>&amp;White</translation>
    </message>
    <message>
        <source>&amp;Pretas</source>
        <translation>&amp;Black</translation>
    </message>
    <message>
        <source>Vez de jogar</source>
        <translation>Side to move</translation>
    </message>
    <message>
        <source>Roque</source>
        <translation>Castling</translation>
    </message>
    <message>
        <source>&amp;En passant:</source>
        <translation>&amp;En passant:</translation>
    </message>
    <message>
        <source>&amp;Lance número:</source>
        <translation>Move &amp;number:</translation>
    </message>
    <message>
        <source>Li&amp;mpar</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Posição &amp;Inicial</source>
        <translation>&amp;Initial Position</translation>
    </message>
    <message>
        <source>Posição A&amp;tual</source>
        <translation>C&amp;urrent Position</translation>
    </message>
    <message>
        <source>&amp;Jogar Daqui</source>
        <translation>&amp;Play from Here</translation>
    </message>
    <message>
        <source>Copiar Posição (&amp;FEN)</source>
        <translation>Copy Position (&amp;FEN)</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Posição inválida: %1</source>
        <translation>Invalid position: %1</translation>
    </message>
</context>
<context>
    <name>TQtFileDialog</name>
    <message>
        <source>A pasta &quot;%1&quot; não existe: escolha uma pasta existente.</source>
        <translation>The folder &quot;%1&quot; does not exist: choose an existing folder.</translation>
    </message>
</context>
<context>
    <name>TQtPrinter</name>
    <message>
        <source>Não foi possível imprimir: a impressora não está disponível.</source>
        <translation>Could not print: the printer is not available.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir: a impressão foi recusada.</source>
        <translation>Could not print: the print job was refused.</translation>
    </message>
    <message>
        <source>Configurar Impressão</source>
        <translation>Print Setup</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>imprecisões (?!): %1, erros (?): %2, erros graves (??): %3, mates perdidos: %4, mates permitidos: %5; precisão: %6%</source>
        <translation>inaccuracies (?!): %1, mistakes (?): %2, blunders (??): %3, missed mates: %4, allowed mates: %5; accuracy: %6%</translation>
    </message>
    <message>
        <source>Análise da Partida</source>
        <translation>Game Review</translation>
    </message>
    <message>
        <source>Estado da análise</source>
        <translation>Review status</translation>
    </message>
    <message>
        <source>Progresso da análise</source>
        <translation>Review progress</translation>
    </message>
    <message>
        <source>Resumo da análise</source>
        <translation>Review summary</translation>
    </message>
    <message>
        <source>&amp;Tempo por posição:</source>
        <translation>&amp;Time per position:</translation>
    </message>
    <message>
        <source>Tempo por posição</source>
        <translation>Time per position</translation>
    </message>
    <message>
        <source>&amp;Analisar</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Analisando a partida...</source>
        <translation>Reviewing the game...</translation>
    </message>
    <message>
        <source>Análise cancelada.</source>
        <translation>Review cancelled.</translation>
    </message>
    <message>
        <source>Analisando a partida: %1 de %2 posições</source>
        <translation>Reviewing the game: %1 of %2 positions</translation>
    </message>
    <message>
        <source>Análise concluída.</source>
        <translation>Review finished.</translation>
    </message>
    <message>
        <source>Brancas: %1</source>
        <translation>White: %1</translation>
    </message>
    <message>
        <source>Pretas: %1</source>
        <translation>Black: %1</translation>
    </message>
    <message>
        <source>Motivos dos lances marcados</source>
        <translation>Reasons for the marked moves</translation>
    </message>
</context>
<context>
    <name>TTimeControlDialog</name>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>40 lances em 90 min, depois 30 min (+30 s por lance)</source>
        <translation>40 moves in 90 min, then 30 min (+30 s a move)</translation>
    </message>
    <message>
        <source>Relógio</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Personalizado</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Controle de tempo</source>
        <translation>Time control</translation>
    </message>
    <message>
        <source>todos</source>
        <translation>all</translation>
    </message>
    <message>
        <source>&amp;Controle:</source>
        <translation>&amp;Control:</translation>
    </message>
    <message>
        <source>&amp;Minutos:</source>
        <translation>&amp;Minutes:</translation>
    </message>
    <message>
        <source>&amp;Segundos:</source>
        <translation>&amp;Seconds:</translation>
    </message>
    <message>
        <source>&amp;Incremento (s):</source>
        <translation>&amp;Increment (s):</translation>
    </message>
    <message>
        <source>&amp;Lances por período:</source>
        <translation>Moves per &amp;period:</translation>
    </message>
</context>
<context>
    <name>TfrmPrin</name>
    <message>
        <source>Zarquel - Novo Jogo</source>
        <translation>Zarquel - New Game</translation>
    </message>
    <message>
        <source>Desenvolvimento do Jogo</source>
        <translation>Course of the Game</translation>
    </message>
    <message>
        <source>Iniciando o Jogo!</source>
        <translation>Starting the game!</translation>
    </message>
    <message>
        <source>Tabuleiro</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Voltar jogada</source>
        <translation>Take back a move</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Parar de pensar</source>
        <translation>Stop thinking</translation>
    </message>
    <message>
        <source>&amp;Avançar</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Avançar jogada</source>
        <translation>Replay the next move</translation>
    </message>
    <message>
        <source>P&amp;ensar</source>
        <translation>&amp;Think</translation>
    </message>
    <message>
        <source>Pensa próxima jogada</source>
        <translation>Think of the next move</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Novo jogo</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime listagem do jogo</source>
        <translation>Print the list of moves</translation>
    </message>
    <message>
        <source>Arquivo Righ Text (*.rtf)|*.rtf|Todos Arquivos (*.*)|*.*</source>
        <translation>Rich Text File (*.rtf)|*.rtf|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Salvando o Jogo!</source>
        <translation>Saving the game!</translation>
    </message>
    <message>
        <source>Abrindo Jogo existente!</source>
        <translation>Opening a saved game!</translation>
    </message>
    <message>
        <source>Jogo paralisado!</source>
        <translation>Game stopped!</translation>
    </message>
    <message>
        <source>Jogo em andamento!</source>
        <translation>Game in progress!</translation>
    </message>
    <message>
        <source>Peça capturada!</source>
        <translation>Piece captured!</translation>
    </message>
    <message>
        <source>Peão Promovido!</source>
        <translation>Pawn promoted!</translation>
    </message>
    <message>
        <source>Xeque!</source>
        <translation>Check!</translation>
    </message>
    <message>
        <source>Xeque Mate! Tempo: %1 hs</source>
        <translation>Checkmate! Time: %1</translation>
    </message>
    <message>
        <source>Jogo empatado! - Tempo: %1 hs</source>
        <translation>Draw! - Time: %1</translation>
    </message>
    <message>
        <source>Lance ilegal!</source>
        <translation>Illegal move!</translation>
    </message>
    <message>
        <source>&amp;Novo Jogo</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>A&amp;brir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Salva&amp;r</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar Co&amp;mo</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>Abrir Par&amp;tida...</source>
        <translation>Open &amp;Game...</translation>
    </message>
    <message>
        <source>Sa&amp;lvar Partida...</source>
        <translation>Save Ga&amp;me...</translation>
    </message>
    <message>
        <source>Copiar P&amp;osição (FEN)</source>
        <translation>&amp;Copy Position (FEN)</translation>
    </message>
    <message>
        <source>Copiar Partida (P&amp;GN)</source>
        <translation>Cop&amp;y Game (PGN)</translation>
    </message>
    <message>
        <source>&amp;Configurar Impressão</source>
        <translation>Print &amp;Setup</translation>
    </message>
    <message>
        <source>&amp;Imprimir Listagem</source>
        <translation>Print &amp;List of Moves</translation>
    </message>
    <message>
        <source>Imprimir &amp;Formulário</source>
        <translation>Print &amp;Window</translation>
    </message>
    <message>
        <source>&amp;Parar de Pensar</source>
        <translation>S&amp;top Thinking</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation>Cont&amp;inue</translation>
    </message>
    <message>
        <source>Sobre o Pro&amp;duto</source>
        <translation>Abo&amp;ut</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Principiante</source>
        <translation>&amp;Beginner</translation>
    </message>
    <message>
        <source>&amp;Novato</source>
        <translation>&amp;Novice</translation>
    </message>
    <message>
        <source>Ní&amp;vel Médio</source>
        <translation>&amp;Intermediate</translation>
    </message>
    <message>
        <source>&amp;Experiente</source>
        <translation>&amp;Experienced</translation>
    </message>
    <message>
        <source>&amp;Mestre</source>
        <translation>&amp;Master</translation>
    </message>
    <message>
        <source>&amp;Grão-Mestre (5 s por lance)</source>
        <translation>&amp;Grandmaster (5 s a move)</translation>
    </message>
    <message>
        <source>&amp;Humano</source>
        <translation>&amp;Human</translation>
    </message>
    <message>
        <source>&amp;Computador</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;3ª Dimensão</source>
        <translation>&amp;3D</translation>
    </message>
    <message>
        <source>&amp;Tamanho Pequeno</source>
        <translation>&amp;Small Size</translation>
    </message>
    <message>
        <source>C&amp;oordenadas</source>
        <translation>&amp;Coordinates</translation>
    </message>
    <message>
        <source>&amp;Linhas de Borda</source>
        <translation>Border &amp;Lines</translation>
    </message>
    <message>
        <source>Brancas em &amp;Cima</source>
        <translation>White on &amp;Top</translation>
    </message>
    <message>
        <source>&amp;Música</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>&amp;Jogo</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nível</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Peças &amp;Brancas</source>
        <translation>&amp;White Pieces</translation>
    </message>
    <message>
        <source>Peças &amp;Pretas</source>
        <translation>&amp;Black Pieces</translation>
    </message>
    <message>
        <source>&amp;Tipos de Peças</source>
        <translation>Piece &amp;Styles</translation>
    </message>
    <message>
        <source>Partidas PGN (*.pgn)|*.pgn|Todos os arquivos (*.*)|*.*</source>
        <translation>PGN Games (*.pgn)|*.pgn|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>partida.pgn</source>
        <translation>game.pgn</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não contém nenhuma partida.</source>
        <translation>The file &quot;%1&quot; holds no game.</translation>
    </message>
    <message>
        <source>A partida não pôde ser posta no tabuleiro.</source>
        <translation>The game could not be set up on the board.</translation>
    </message>
    <message>
        <source>Abrindo Partida!</source>
        <translation>Opening the game!</translation>
    </message>
    <message>
        <source>Salvando a Partida!</source>
        <translation>Saving the game record!</translation>
    </message>
    <message>
        <source>Posição copiada!</source>
        <translation>Position copied!</translation>
    </message>
    <message>
        <source>Partida copiada!</source>
        <translation>Game copied!</translation>
    </message>
    <message>
        <source>Partida colada</source>
        <translation>Pasted game</translation>
    </message>
    <message>
        <source>A área de transferência não contém uma posição (FEN) nem uma partida (PGN).</source>
        <translation>The clipboard holds neither a position (FEN) nor a game (PGN).</translation>
    </message>
    <message>
        <source>Variante não suportada</source>
        <translation>Unsupported variant</translation>
    </message>
    <message>
        <source>Posição inválida</source>
        <translation>Invalid position</translation>
    </message>
    <message>
        <source>Posição colada</source>
        <translation>Pasted position</translation>
    </message>
    <message>
        <source>&amp;Realçar Último Lance</source>
        <translation>&amp;Highlight Last Move</translation>
    </message>
    <message>
        <source>Realçar &amp;Xeque</source>
        <translation>Highlight Chec&amp;k</translation>
    </message>
    <message>
        <source>Mostrar Lances &amp;Válidos</source>
        <translation>Show Legal Mo&amp;ves</translation>
    </message>
    <message>
        <source>Promover Sempre a &amp;Dama</source>
        <translation>Always Promote to &amp;Queen</translation>
    </message>
    <message>
        <source>Lance atual</source>
        <translation>Current move</translation>
    </message>
    <message>
        <source>Motor d&amp;e Xadrez...</source>
        <translation>Chess &amp;Engine...</translation>
    </message>
    <message>
        <source>O motor interno (Zarquel) continua a partida.</source>
        <translation>The built-in engine (Zarquel) carries on with the game.</translation>
    </message>
    <message>
        <source>não pôde ser executado</source>
        <translation>could not be run</translation>
    </message>
    <message>
        <source>não respondeu como um motor UCI</source>
        <translation>did not answer as a UCI engine</translation>
    </message>
    <message>
        <source>terminou inesperadamente</source>
        <translation>ended unexpectedly</translation>
    </message>
    <message>
        <source>não respondeu a tempo</source>
        <translation>did not answer in time</translation>
    </message>
    <message>
        <source>propôs um lance ilegal (%1)</source>
        <translation>proposed an illegal move (%1)</translation>
    </message>
    <message>
        <source>deu uma resposta incompreensível (%1)</source>
        <translation>gave an answer that makes no sense (%1)</translation>
    </message>
    <message>
        <source>O motor de xadrez &quot;%1&quot; %2.</source>
        <translation>The chess engine &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>&amp;Botões</source>
        <translation>&amp;Buttons</translation>
    </message>
    <message>
        <source>&amp;Desenvolvimento do Jogo</source>
        <translation>&amp;Course of the Game</translation>
    </message>
    <message>
        <source>&amp;Situação</source>
        <translation>&amp;Status</translation>
    </message>
    <message>
        <source>&amp;Tela Cheia</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>E&amp;xibir</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Editar Posi&amp;ção...</source>
        <translation>E&amp;dit Position...</translation>
    </message>
    <message>
        <source>Posição editada</source>
        <translation>Edited position</translation>
    </message>
    <message>
        <source>Os nomes das aberturas não aparecem: %1</source>
        <translation>The names of the openings are not shown: %1</translation>
    </message>
    <message>
        <source>Colar Posição (&amp;FEN)</source>
        <translation>Paste Position (F&amp;EN)</translation>
    </message>
    <message>
        <source>&amp;Coordenadas (E2-E4)</source>
        <translation>&amp;Coordinates (E2-E4)</translation>
    </message>
    <message>
        <source>&amp;Algébrica (Cf3)</source>
        <translation>&amp;Algebraic (Nf3)</translation>
    </message>
    <message>
        <source>&amp;Figuras (♘f3)</source>
        <translation>&amp;Figurines (♘f3)</translation>
    </message>
    <message>
        <source>&amp;Inglesa (Nf3)</source>
        <translation>&amp;English (Nf3)</translation>
    </message>
    <message>
        <source>&amp;Notação</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>Digitar Lanc&amp;e...</source>
        <translation>Type Mo&amp;ve...</translation>
    </message>
    <message>
        <source>Abertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Último lance</source>
        <translation>Last move</translation>
    </message>
    <message>
        <source>RDTBC</source>
        <comment>piece letters: king, queen, rook, bishop, knight</comment>
        <translation>KQRBN</translation>
    </message>
    <message>
        <source>Digitar Lance</source>
        <translation>Type Move</translation>
    </message>
    <message>
        <source>Lance (Cf3, Nf3, g1f3, O-O):</source>
        <translation>Move (Nf3, g1f3, O-O):</translation>
    </message>
    <message>
        <source>Lance ambíguo: %1</source>
        <translation>Ambiguous move: %1</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Empate pela regra dos 50 lances! - Tempo: %1 hs</source>
        <translation>Draw by the fifty-move rule! - Time: %1</translation>
    </message>
    <message>
        <source>Mostrar &amp;Análise</source>
        <translation>Show &amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;Seta do Melhor Lance</source>
        <translation>Best Move A&amp;rrow</translation>
    </message>
    <message>
        <source>Dica (&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Análise: Esc volta ao jogo</source>
        <translation>Analysis: Esc goes back to the game</translation>
    </message>
    <message>
        <source>A análise continua com o motor interno (Zarquel).</source>
        <translation>The analysis goes on with the built-in engine (Zarquel).</translation>
    </message>
    <message>
        <source>A dica é para a vez de um jogador humano.</source>
        <translation>A hint is for a human player&apos;s turn.</translation>
    </message>
    <message>
        <source>Procurando uma dica...</source>
        <translation>Looking for a hint...</translation>
    </message>
    <message>
        <source>Sugestão: %1</source>
        <translation>Suggestion: %1</translation>
    </message>
    <message>
        <source>Relógio das Brancas</source>
        <translation>White&apos;s clock</translation>
    </message>
    <message>
        <source>Relógio das Pretas</source>
        <translation>Black&apos;s clock</translation>
    </message>
    <message>
        <source>Reló&amp;gio...</source>
        <translation>Cl&amp;ock...</translation>
    </message>
    <message>
        <source>Pa&amp;usar</source>
        <translation>Pause C&amp;locks</translation>
    </message>
    <message>
        <source>Desfa&amp;zer Lance</source>
        <translation>Ta&amp;ke Back Move</translation>
    </message>
    <message>
        <source>&amp;Abandonar</source>
        <translation>&amp;Resign</translation>
    </message>
    <message>
        <source>&amp;Propor Empate</source>
        <translation>Offer &amp;Draw</translation>
    </message>
    <message>
        <source>&amp;Relógios</source>
        <translation>C&amp;locks</translation>
    </message>
    <message>
        <source>Fim de Jogo (&amp;X)</source>
        <translation>Resign or Dra&amp;w</translation>
    </message>
    <message>
        <source>Tempo esgotado! Jogo empatado! - Tempo: %1 hs</source>
        <translation>Time is up! Draw! - Time: %1</translation>
    </message>
    <message>
        <source>Tempo esgotado! Vitória das Pretas! - Tempo: %1 hs</source>
        <translation>Time is up! Black wins! - Time: %1</translation>
    </message>
    <message>
        <source>Tempo esgotado! Vitória das Brancas! - Tempo: %1 hs</source>
        <translation>Time is up! White wins! - Time: %1</translation>
    </message>
    <message>
        <source>Jogo pausado!</source>
        <translation>Game paused!</translation>
    </message>
    <message>
        <source>As Brancas abandonam! - Tempo: %1 hs</source>
        <translation>White resigns! - Time: %1</translation>
    </message>
    <message>
        <source>As Pretas abandonam! - Tempo: %1 hs</source>
        <translation>Black resigns! - Time: %1</translation>
    </message>
    <message>
        <source>As Brancas propõem empate. As Pretas aceitam?</source>
        <translation>White offers a draw. Does Black accept?</translation>
    </message>
    <message>
        <source>As Pretas propõem empate. As Brancas aceitam?</source>
        <translation>Black offers a draw. Does White accept?</translation>
    </message>
    <message>
        <source>Propor Empate</source>
        <translation>Offer Draw</translation>
    </message>
    <message>
        <source>Empate aceito! - Tempo: %1 hs</source>
        <translation>Draw agreed! - Time: %1</translation>
    </message>
    <message>
        <source>Empate recusado!</source>
        <translation>Draw declined!</translation>
    </message>
    <message>
        <source>Lance desfeito!</source>
        <translation>Move taken back!</translation>
    </message>
    <message>
        <source>O relógio vale a partir do próximo jogo.</source>
        <translation>The clock applies from the next game.</translation>
    </message>
    <message>
        <source>Analisar Partida &amp;Jogada...</source>
        <translation>&amp;Review the Game Played...</translation>
    </message>
    <message>
        <source>Var&amp;iar Aberturas</source>
        <translation>Vary O&amp;penings</translation>
    </message>
    <message>
        <source>&amp;Força Personalizada...</source>
        <translation>C&amp;ustom Strength...</translation>
    </message>
    <message>
        <source>Força Personalizada</source>
        <translation>Custom Strength</translation>
    </message>
    <message>
        <source>Força do computador, em pontos de rating (de %1, para quem começa, a %2):</source>
        <translation>The computer&apos;s strength, as a rating (from %1, for beginners, to %2):</translation>
    </message>
    <message>
        <source>Variantes</source>
        <translation>Variations</translation>
    </message>
    <message>
        <source>Variante: Esc volta ao jogo</source>
        <translation>Variation: Esc returns to the game</translation>
    </message>
    <message>
        <source>Abandonar</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>Abandonar a partida?</source>
        <translation>Resign the game?</translation>
    </message>
    <message>
        <source>Jogo pausado — Jogo → Continuar</source>
        <translation>Game paused — Game → Continue</translation>
    </message>
    <message>
        <source>xeque-mate</source>
        <translation>checkmate</translation>
    </message>
    <message>
        <source>afogamento</source>
        <translation>stalemate</translation>
    </message>
    <message>
        <source>material insuficiente</source>
        <translation>insufficient material</translation>
    </message>
    <message>
        <source>repetição tripla</source>
        <translation>threefold repetition</translation>
    </message>
    <message>
        <source>regra dos 50 lances</source>
        <translation>fifty-move rule</translation>
    </message>
    <message>
        <source>tempo esgotado</source>
        <translation>time forfeit</translation>
    </message>
    <message>
        <source>abandono</source>
        <translation>resignation</translation>
    </message>
    <message>
        <source>empate aceito</source>
        <translation>draw agreed</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a game&apos;s result and how it ended</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Mostrar &amp;Explorador</source>
        <translation>Show &amp;Explorer</translation>
    </message>
    <message>
        <source>Minhas Partidas não pôde ser aberta: %1</source>
        <translation>My Games could not be opened: %1</translation>
    </message>
    <message>
        <source>O arquivo de Minhas Partidas estava danificado e foi guardado como &quot;%1&quot;; um novo foi criado.</source>
        <translation>The My Games file was damaged and was put aside as &quot;%1&quot;; a new one was started.</translation>
    </message>
    <message>
        <source>A partida não pôde ser guardada: %1</source>
        <translation>The game could not be kept: %1</translation>
    </message>
    <message>
        <source>Minhas Partidas</source>
        <translation>My Games</translation>
    </message>
    <message>
        <source>Continuar a partida interrompida?</source>
        <translation>Continue the interrupted game?</translation>
    </message>
    <message>
        <source>Partida interrompida</source>
        <translation>Interrupted game</translation>
    </message>
    <message>
        <source>Minhas Partidas não está disponível.</source>
        <translation>My Games is not available.</translation>
    </message>
    <message>
        <source>Lance do explorador: %1</source>
        <translation>Explorer move: %1</translation>
    </message>
    <message>
        <source>Minhas Partidas (&amp;K)...</source>
        <translation>My Games (&amp;J)...</translation>
    </message>
    <message>
        <source>Guardar Partidas (&amp;J)</source>
        <translation>Keep &amp;Games</translation>
    </message>
    <message>
        <source>&amp;Madeira</source>
        <translation>&amp;Wood</translation>
    </message>
    <message>
        <source>&amp;Verde</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>&amp;Azul</source>
        <translation>&amp;Blue</translation>
    </message>
    <message>
        <source>&amp;Cinza</source>
        <translation>G&amp;rey</translation>
    </message>
    <message>
        <source>Cores do Tab&amp;uleiro</source>
        <translation>Boar&amp;d Colours</translation>
    </message>
    <message>
        <source>Avisar Lances Ruins (&amp;H)</source>
        <translation>Warn About Bl&amp;unders</translation>
    </message>
    <message>
        <source>Lance ruim: %1</source>
        <translation>Bad move: %1</translation>
    </message>
</context>
<context>
    <name>TfrmSobre</name>
    <message>
        <source>Sobre o Produto</source>
        <translation>About Zarquel</translation>
    </message>
    <message>
        <source>Versão 1.0.0.2 - Jogo de Xadrez</source>
        <translation>Version 1.0.0.2 - Chess Game</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>O Zarquel é software livre, sob a Licença Pública
Geral GNU (GPL), versão 3 ou posterior: pode ser
copiado, estudado, modificado e passado adiante,
junto com os seus sons e a sua música.

Dúvidas, sugestões e relatos de defeitos são
bem-vindos no rastreador de problemas (issues)
do projeto, onde cada pedido é lido e respondido.

Na página do projeto estão a versão mais recente do
Zarquel e todo o seu código-fonte, junto com outros
programas do mesmo pacote: o zarquel-engine, motor
de xadrez de linha de comando que conversa com
outras interfaces de xadrez, e as ferramentas que
desenham as peças e compõem os sons e a música.

Endereço: o repositório do projeto (veja o README).

Os nomes das aberturas vêm da coleção pública
chess-openings do lichess.org, em domínio público
(CC0 1.0).
</source>
        <translation>Zarquel is free software, under the GNU General
Public License (GPL), version 3 or later: it may
be copied, studied, changed and passed on,
together with its sounds and its music.

Questions, suggestions and bug reports are
welcome in the project&apos;s issue tracker, where
every request is read and answered.

The project&apos;s page has the latest version of
Zarquel and all of its source code, together
with the other programs of the same package:
zarquel-engine, a command-line chess engine
that talks to other chess interfaces, and the
tools that draw the pieces and compose the
sounds and the music.

Address: the project&apos;s repository (see the README).

The names of the openings come from the public
chess-openings collection of lichess.org, in the
public domain (CC0 1.0).
</translation>
    </message>
</context>
<context>
    <name>analysis</name>
    <message>
        <source>,</source>
        <comment>decimal separator</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 nós/s</source>
        <translation>%1 nodes/s</translation>
    </message>
    <message>
        <source>%1 mil nós/s</source>
        <translation>%1k nodes/s</translation>
    </message>
    <message>
        <source>%1 M nós/s</source>
        <translation>%1M nodes/s</translation>
    </message>
</context>
<context>
    <name>boardtext</name>
    <message>
        <source>peão</source>
        <translation>pawn</translation>
    </message>
    <message>
        <source>cavalo</source>
        <translation>knight</translation>
    </message>
    <message>
        <source>bispo</source>
        <translation>bishop</translation>
    </message>
    <message>
        <source>torre</source>
        <translation>rook</translation>
    </message>
    <message>
        <source>dama</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>rei</source>
        <translation>king</translation>
    </message>
    <message>
        <source>branca</source>
        <translation>white</translation>
    </message>
    <message>
        <source>branco</source>
        <translation>white</translation>
    </message>
    <message>
        <source>preta</source>
        <translation>black</translation>
    </message>
    <message>
        <source>preto</source>
        <translation>black</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A piece and its colour, &quot;peão branco&quot;; a language may put the colour first.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s name and what stands on it, &quot;e4, peão branco&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, promover a %2</source>
        <translation>%1, promote to %2</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>caractere desconhecido &quot;%1&quot; na disposição das peças</source>
        <translation>unknown character &quot;%1&quot; in the piece placement</translation>
    </message>
    <message>
        <source>a disposição das peças precisa de 8 linhas de 8 casas</source>
        <translation>the piece placement needs 8 ranks of 8 squares</translation>
    </message>
    <message>
        <source>roque de Chess960 (&quot;%1&quot;)</source>
        <translation>Chess960 castling (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>direitos de roque inválidos: &quot;%1&quot;</source>
        <translation>invalid castling rights: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>o texto está vazio</source>
        <translation>the text is empty</translation>
    </message>
    <message>
        <source>há mais de seis campos</source>
        <translation>there are more than six fields</translation>
    </message>
    <message>
        <source>a vez de jogar deve ser &quot;w&quot; ou &quot;b&quot;, não &quot;%1&quot;</source>
        <translation>the side to move must be &quot;w&quot; or &quot;b&quot;, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>casa de en passant inválida: &quot;%1&quot;</source>
        <translation>invalid en passant square: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>contagem de meios-lances inválida: &quot;%1&quot;</source>
        <translation>invalid half-move count: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>número do lance inválido: &quot;%1&quot;</source>
        <translation>invalid move number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cada lado precisa de exatamente um rei</source>
        <translation>each side needs exactly one king</translation>
    </message>
    <message>
        <source>há um peão na primeira ou na última linha</source>
        <translation>there is a pawn on the first or the last rank</translation>
    </message>
    <message>
        <source>um lado tem mais de 8 peões ou mais de 16 peças</source>
        <translation>a side has more than 8 pawns or more than 16 pieces</translation>
    </message>
    <message>
        <source>o rei do lado que não tem a vez está em xeque</source>
        <translation>the king of the side not to move is in check</translation>
    </message>
    <message>
        <source>há direito de roque sem o rei e a torre nas casas iniciais</source>
        <translation>a castling right without the king and the rook on their starting squares</translation>
    </message>
    <message>
        <source>a casa de en passant não segue um avanço duplo de peão</source>
        <translation>the en passant square does not follow a pawn&apos;s double step</translation>
    </message>
    <message>
        <source>Lance ilegal</source>
        <translation>Illegal move</translation>
    </message>
    <message>
        <source>Lance ambíguo</source>
        <translation>Ambiguous move</translation>
    </message>
    <message>
        <source>Lance não reconhecido</source>
        <translation>Unrecognised move</translation>
    </message>
    <message>
        <source>%1 no jogo %2, lance %3: %4</source>
        <translation>%1 in game %2, move %3: %4</translation>
    </message>
    <message>
        <source>%1 no jogo %2: %3</source>
        <translation>%1 in game %2: %3</translation>
    </message>
    <message>
        <source>Variante não suportada</source>
        <translation>Unsupported variant</translation>
    </message>
    <message>
        <source>Posição inicial inválida</source>
        <translation>Invalid starting position</translation>
    </message>
    <message>
        <source>Rei</source>
        <translation>King</translation>
    </message>
    <message>
        <source>Dama</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Torre</source>
        <translation>Rook</translation>
    </message>
    <message>
        <source>Bispo</source>
        <translation>Bishop</translation>
    </message>
    <message>
        <source>Cavalo</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Peão</source>
        <translation>Pawn</translation>
    </message>
    <message>
        <source>Roque grande</source>
        <translation>Castles queenside</translation>
    </message>
    <message>
        <source>Roque pequeno</source>
        <translation>Castles kingside</translation>
    </message>
    <message>
        <source>%1 captura %2</source>
        <translation>%1 takes %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, promove a %2</source>
        <translation>%1, promotes to %2</translation>
    </message>
    <message>
        <source>%1, xeque-mate, as brancas vencem</source>
        <translation>%1, checkmate, White wins</translation>
    </message>
    <message>
        <source>%1, xeque-mate, as pretas vencem</source>
        <translation>%1, checkmate, Black wins</translation>
    </message>
    <message>
        <source>%1, xeque</source>
        <translation>%1, check</translation>
    </message>
    <message>
        <source>%1, afogamento, empate</source>
        <translation>%1, stalemate, draw</translation>
    </message>
    <message>
        <source>Comentário sem fim</source>
        <translation>Unclosed comment</translation>
    </message>
    <message>
        <source>Chave sem par</source>
        <translation>Unmatched brace</translation>
    </message>
    <message>
        <source>Variação sem lance a que se refira</source>
        <translation>Variation without a move it belongs to</translation>
    </message>
    <message>
        <source>Parêntese sem par</source>
        <translation>Unmatched parenthesis</translation>
    </message>
    <message>
        <source>Variação sem fim</source>
        <translation>Unclosed variation</translation>
    </message>
    <message>
        <source>Sinal de anotação inválido</source>
        <translation>Invalid annotation glyph</translation>
    </message>
    <message>
        <source>Variações aninhadas demais</source>
        <translation>Variations nested too deeply</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>o rei</source>
        <translation>the king</translation>
    </message>
    <message>
        <source>a dama</source>
        <translation>the queen</translation>
    </message>
    <message>
        <source>a torre</source>
        <translation>the rook</translation>
    </message>
    <message>
        <source>o bispo</source>
        <translation>the bishop</translation>
    </message>
    <message>
        <source>o cavalo</source>
        <translation>the knight</translation>
    </message>
    <message>
        <source>o peão</source>
        <translation>the pawn</translation>
    </message>
    <message>
        <source>uma torre</source>
        <translation>a rook</translation>
    </message>
    <message>
        <source>a qualidade</source>
        <translation>the exchange</translation>
    </message>
    <message>
        <source>uma peça</source>
        <translation>a piece</translation>
    </message>
    <message>
        <source>um peão</source>
        <translation>a pawn</translation>
    </message>
    <message>
        <source>permite mate em %1: %2</source>
        <translation>allows mate in %1: %2</translation>
    </message>
    <message>
        <source>perde o mate em %1 que havia com %2</source>
        <translation>misses the mate in %1 there was with %2</translation>
    </message>
    <message>
        <source>perde %1</source>
        <translation>loses %1</translation>
    </message>
    <message>
        <source>perde %1: deixa %2 em %3 sem defesa</source>
        <translation>loses %1: leaves %2 on %3 undefended</translation>
    </message>
    <message>
        <source>perde %1: %2 ataca %3 em %4 e %5 em %6</source>
        <translation>loses %1: %2 attacks %3 on %4 and %5 on %6</translation>
    </message>
    <message>
        <source>perde %1: %2 crava %3 em %4</source>
        <translation>loses %1: %2 pins %3 on %4</translation>
    </message>
    <message>
        <source>perde %1: o xeque %2 ganha %3 em %4</source>
        <translation>loses %1: the check %2 wins %3 on %4</translation>
    </message>
    <message>
        <source>havia %1 ganhando %2</source>
        <translation>there was %1 winning %2</translation>
    </message>
    <message>
        <source>o melhor era %1</source>
        <translation>the best was %1</translation>
    </message>
    <message>
        <source>o melhor era %1, cerca de %2,%3 peão melhor</source>
        <translation>the best was %1, about %2.%3 pawns better</translation>
    </message>
    <message>
        <source>dá mate em %1: %2</source>
        <translation>mates in %1: %2</translation>
    </message>
    <message>
        <source>ganha %1</source>
        <translation>wins %1</translation>
    </message>
    <message>
        <source>ameaça mate em %1</source>
        <translation>threatens mate in %1</translation>
    </message>
    <message>
        <source>o arquivo de problemas está danificado (linha %1)</source>
        <translation>the puzzle file is damaged (line %1)</translation>
    </message>
    <message>
        <source>não foi possível ler o arquivo de problemas %1</source>
        <translation>the puzzle file %1 could not be read</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é uma pasta, não um arquivo.</source>
        <translation>&quot;%1&quot; is a folder, not a file.</translation>
    </message>
    <message>
        <source>Não foi possível abrir &quot;%1&quot;: não é um arquivo comum.</source>
        <translation>Could not open &quot;%1&quot;: it is not a regular file.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo &quot;%1&quot;: não é um arquivo comum.</source>
        <translation>Could not create the file &quot;%1&quot;: it is not a regular file.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not create the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o arquivo é grande demais.</source>
        <translation>the file is too large.</translation>
    </message>
</context>
</TS>
