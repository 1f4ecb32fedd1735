/*
 * Turns an English opening name into Portuguese by word tables and ordering rules. Portuguese cuts
 * the name at ": " and ", ", asks the callback for each part and falls back on PartInPortuguese
 * when the answer is empty. There Read sorts the words into names, adjectives and nouns, and Write
 * puts these units in Portuguese order and makes them agree with the noun that heads the phrase.
 * TOpeningTranslator::translate is the way in from Qt and supplies the callback. The tables are
 * constant and nothing is remembered from one name to the next, so the result depends only on the
 * text and the callback.
 */
#include "OpeningTranslator.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "LocalizedSan.h"

namespace openingnames {

namespace {

enum class Gender : std::uint8_t { Masculine, Feminine };
constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;

// What a noun is besides its gender.
constexpr std::uint8_t kMany = 1;        // plural: "Trocas", "Peões"
// Write takes everything up to the last such noun before the head as a phrase of its own. A noun
// without this flag heads a phrase only when it comes last.
constexpr std::uint8_t kHeadsAPart = 2;  // names a part by itself: "Variation", "Attack"

// A row is found by its exact English spelling, capitals included. Gender and number are those of
// the Portuguese word, not the English one: "Exchange" is singular but stands as the plural
// "Trocas", so "Exchange Variation" becomes "Variante das Trocas".
struct NounWord {
  const char* English;
  const char* Portuguese;
  Gender Of;
  std::uint8_t Kind = 0;
};

// Where an adjective goes in Portuguese.
enum class Place : std::uint8_t {
  Plain,     // after the noun it qualifies, with the part's noun: "Variante Clássica"
  // Directly before the noun that heads the part it has nothing to bind to and is written like a
  // plain one: "Double Attack" gives "Ataque Duplo".
  Binding,   // with the noun right after it in English: "Poisoned Pawn" → "Peão Envenenado"
  Leading,   // before the part's noun: "Segundo Gambito"
  // Matters only at the end of a part. In "Accelerated Dragon" the adjective comes first, so Write
  // treats it as a plain one: "Dragão Acelerado".
  Trailing,  // last, where it comes last in English too: "Gambito da Dama Recusado"
};

// Holds the singular forms only; Plural derives the others when the noun is plural.
struct AdjectiveWord {
  const char* English;
  const char* Masculine;
  const char* Feminine;
  Place Where = Place::Plain;
};

struct NameWord {
  const char* English;
  const char* Portuguese;
};

using enum Place;

// The nouns of the names; the generic ones end a part, the others may also qualify one ("do
// Peão").
// clang-format off
constexpr NounWord kNouns[] = {
    {"Variation", "Variante", F, kHeadsAPart}, {"Variations", "Variantes", F, kMany | kHeadsAPart},
    {"Defense", "Defesa", F, kHeadsAPart}, {"Defenses", "Defesas", F, kMany | kHeadsAPart},
    {"Attack", "Ataque", M, kHeadsAPart}, {"Gambit", "Gambito", M, kHeadsAPart},
    {"Countergambit", "Contragambito", M, kHeadsAPart}, {"Counterattack", "Contra-Ataque", M, kHeadsAPart},
    {"Opening", "Abertura", F, kHeadsAPart}, {"Game", "Abertura", F, kHeadsAPart},
    {"System", "Sistema", M, kHeadsAPart}, {"Line", "Linha", F, kHeadsAPart},
    {"Formation", "Formação", F, kHeadsAPart}, {"Trap", "Armadilha", F}, {"Sacrifice", "Sacrifício", M},
    {"Invitation", "Convite", M}, {"Hybrid", "Híbrido", M}, {"Transfer", "Transferência", F},
    {"Mate", "Mate", M}, {"Connection", "Conexão", F}, {"Refutation", "Refutação", F},
    {"Offer", "Oferta", F}, {"Extension", "Extensão", F}, {"Plan", "Plano", M}, {"Break", "Ruptura", F},
    {"Swap", "Troca", F}, {"Development", "Desenvolvimento", M}, {"Deviations", "Desvios", M, kMany},
    {"Symmetry", "Simetria", F}, {"Bind", "Estrutura", F}, {"Wall", "Muro", M},
    {"Exchange", "Trocas", F, kMany}, {"Advance", "Avanço", M}, {"Fianchetto", "Fianqueto", M},
    {"Pawn", "Peão", M}, {"Pawns", "Peões", M, kMany}, {"Knight", "Cavalo", M},
    {"Knights", "Cavalos", M, kMany}, {"Bishop", "Bispo", M}, {"Bishops", "Bispos", M, kMany},
    {"Rook", "Torre", F}, {"Rooks", "Torres", F, kMany}, {"Queen", "Dama", F}, {"King", "Rei", M},
    {"Center", "Centro", M}, {"Wing", "Ala", F}, {"Kingside", "Ala do Rei", F},
    {"Queenside", "Ala da Dama", F}, {"Castling", "Roque", M}, {"Retreat", "Recuo", M},
    {"Check", "Xeque", M}, {"Move", "Lance", M}, {"Order", "Ordem", F}, {"Pin", "Cravada", F},
    {"Unpin", "Descravada", F}, {"Endgame", "Final", M}, {"Edge", "Borda", F},
    {"Correspondence", "Correspondência", F}, {"Simul", "Simultânea", F}, {"Dream", "Sonho", M},
    {"Cave", "Caverna", F}, {"Liver", "Fígado", M}, {"Claw", "Garra", F}, {"Jaw", "Mandíbula", F},
    {"Whip", "Chicote", M}, {"Folly", "Loucura", F}, {"Fool", "Louco", M}, {"Bum", "Traseiro", M},
    {"Storm", "Tempestade", F}, {"Push", "Avanço", M}, {"Battery", "Bateria", F},
    {"Blockade", "Bloqueio", M}, {"Hammer", "Martelo", M}, {"Pole", "Vara", F}, {"Ark", "Arca", F},
    {"Hook", "Gancho", M}, {"Tempo", "Tempo", M}, {"Dragon", "Dragão", M}, {"Hedgehog", "Ouriço", M},
    {"Rat", "Rato", M}, {"Lion", "Leão", M}, {"Elephant", "Elefante", M},
    {"Hippopotamus", "Hipopótamo", M}, {"Orangutan", "Orangotango", M}, {"Kangaroo", "Canguru", M},
    {"Crab", "Caranguejo", M}, {"Snake", "Serpente", F}, {"Lizard", "Lagarto", M},
    {"Squirrel", "Esquilo", M}, {"Walrus", "Morsa", F}, {"Whale", "Baleia", F}, {"Potato", "Batata", F},
    {"Goblin", "Duende", M}, {"Wolf", "Lobo", M}, {"Fox", "Raposa", F}, {"Monkey", "Macaco", M},
    {"Duck", "Pato", M}, {"Cobra", "Naja", F}, {"Penguin", "Pinguim", M}, {"Tortoise", "Tartaruga", F},
    {"Snail", "Caracol", M}, {"Lobster", "Lagosta", F}, {"Mongoose", "Mangusto", M},
    {"Falcon", "Falcão", M}, {"Hawk", "Gavião", M}, {"Vulture", "Abutre", M},
    {"Cormorant", "Corvo-Marinho", M}, {"Kingfisher", "Martim-Pescador", M}, {"Wasp", "Vespa", F},
    {"Mosquito", "Mosquito", M}, {"Horsefly", "Mutuca", F}, {"Gibbon", "Gibão", M},
    {"Giraffe", "Girafa", F}, {"Unicorn", "Unicórnio", M}, {"Woodchuck", "Marmota", F},
    {"Lemming", "Lemingue", M}, {"Porcupine", "Porco-Espinho", M}, {"Dog", "Cão", M},
    {"Lamb", "Cordeiro", M}, {"Chameleon", "Camaleão", M}, {"Crocodile", "Crocodilo", M},
    {"Amazon", "Amazona", F}, {"Pterodactyl", "Pterodáctilo", M}, {"Monster", "Monstro", M},
    {"Scorpion", "Escorpião", M}, {"Toilet", "Privada", F}, {"Cheese", "Queijo", M}, {"Doll", "Boneca", F},
    {"Tiger", "Tigre", M}, {"Tour", "Passeio", M}, {"Beginner", "Principiante", M}, {"Flank", "Flanco", M},
    {"Counterthrust", "Contragolpe", M}, {"Walk", "Caminhada", F}, {"March", "Marcha", F},
    {"Head", "Cabeça", F}, {"Grab", "Captura", F}, {"Return", "Devolução", F}, {"Cavalry", "Cavalaria", F},
};

// A row that names no place is Plain. Read asks for a noun before an adjective, so a word entered
// in both tables would be read as a noun.
constexpr AdjectiveWord kAdjectives[] = {
    {"Sicilian", "Siciliano", "Siciliana"}, {"French", "Francês", "Francesa"},
    {"English", "Inglês", "Inglesa"}, {"Italian", "Italiano", "Italiana"},
    {"Spanish", "Espanhol", "Espanhola"}, {"Scotch", "Escocês", "Escocesa"},
    {"Dutch", "Holandês", "Holandesa"}, {"Slav", "Eslavo", "Eslava"}, {"Indian", "Índio", "Índia"},
    {"Scandinavian", "Escandinavo", "Escandinava"}, {"Russian", "Russo", "Russa"},
    {"Polish", "Polonês", "Polonesa"}, {"Hungarian", "Húngaro", "Húngara"}, {"Czech", "Tcheco", "Tcheca"},
    {"Austrian", "Austríaco", "Austríaca"}, {"Latvian", "Letão", "Letã"},
    {"Danish", "Dinamarquês", "Dinamarquesa"}, {"Norwegian", "Norueguês", "Norueguesa"},
    {"Swedish", "Sueco", "Sueca"}, {"Finnish", "Finlandês", "Finlandesa"},
    {"Icelandic", "Islandês", "Islandesa"}, {"German", "Alemão", "Alemã"},
    {"Portuguese", "Português", "Portuguesa"}, {"Catalan", "Catalão", "Catalã"},
    {"Yugoslav", "Iugoslavo", "Iugoslava"}, {"Romanian", "Romeno", "Romena"},
    {"Bulgarian", "Búlgaro", "Búlgara"}, {"Lithuanian", "Lituano", "Lituana"},
    {"Ukrainian", "Ucraniano", "Ucraniana"}, {"Armenian", "Armênio", "Armênia"},
    {"Swiss", "Suíço", "Suíça", Binding}, {"Irish", "Irlandês", "Irlandesa"},
    {"American", "Americano", "Americana"}, {"Mexican", "Mexicano", "Mexicana"},
    {"Argentine", "Argentino", "Argentina"}, {"Argentinian", "Argentino", "Argentina"},
    {"Australian", "Australiano", "Australiana"}, {"Chinese", "Chinês", "Chinesa"},
    {"Basque", "Basco", "Basca"}, {"Maltese", "Maltês", "Maltesa"},
    {"Mediterranean", "Mediterrâneo", "Mediterrânea"}, {"Siberian", "Siberiano", "Siberiana"},
    {"Eastern", "Oriental", "Oriental"}, {"Western", "Ocidental", "Ocidental"},
    {"Baltic", "Báltico", "Báltica"}, {"Valencian", "Valenciano", "Valenciana"},
    {"Florentine", "Florentino", "Florentina"}, {"Viennese", "Vienense", "Vienense"},
    {"Kazakh", "Cazaque", "Cazaque"}, {"Westphalian", "Vestfaliano", "Vestfaliana"},
    {"Bavarian", "Bávaro", "Bávara"}, {"Provincial", "Provinciano", "Provinciana"},
    {"Martian", "Marciano", "Marciana"}, {"Alien", "Alienígena", "Alienígena"},
    {"Classical", "Clássico", "Clássica"}, {"Modern", "Moderno", "Moderna"},
    {"Main", "Principal", "Principal"}, {"Closed", "Fechado", "Fechada"}, {"Open", "Aberto", "Aberta"},
    {"Old", "Antigo", "Antiga"}, {"New", "Novo", "Nova"}, {"Normal", "Normal", "Normal"},
    {"Symmetrical", "Simétrico", "Simétrica"}, {"Symmetric", "Simétrico", "Simétrica"},
    {"Reversed", "Invertido", "Invertida", Trailing}, {"Inverted", "Invertido", "Invertida"},
    {"Accelerated", "Acelerado", "Acelerada", Trailing},
    {"Hyperaccelerated", "Hiperacelerado", "Hiperacelerada"}, {"Central", "Central", "Central"},
    {"Positional", "Posicional", "Posicional"}, {"Quiet", "Tranquilo", "Tranquila"},
    {"Traditional", "Tradicional", "Tradicional"}, {"Early", "Precoce", "Precoce"},
    {"Delayed", "Adiado", "Adiada", Binding}, {"Deferred", "Diferido", "Diferida", Trailing},
    {"Double", "Duplo", "Dupla", Binding}, {"Full", "Completo", "Completa", Binding},
    {"Improved", "Melhorado", "Melhorada"}, {"Sharp", "Agudo", "Aguda"}, {"Short", "Curto", "Curta"},
    {"Long", "Longo", "Longa", Binding}, {"Slow", "Lento", "Lenta"}, {"Fluid", "Fluido", "Fluida"},
    {"Flexible", "Flexível", "Flexível"}, {"Wild", "Selvagem", "Selvagem"},
    {"Original", "Original", "Original"}, {"Special", "Especial", "Especial"},
    {"Standard", "Padrão", "Padrão"}, {"Rare", "Raro", "Rara"}, {"Immediate", "Imediato", "Imediata"},
    {"Forcing", "Forçado", "Forçada"}, {"Poisoned", "Envenenado", "Envenenada", Binding},
    {"Defensive", "Defensivo", "Defensiva"}, {"Extended", "Estendido", "Estendida"},
    {"Dynamic", "Dinâmico", "Dinâmica"}, {"Primitive", "Primitivo", "Primitiva"},
    {"Transpositional", "Transpositivo", "Transpositiva"}, {"Global", "Global", "Global"},
    {"Great", "Grande", "Grande", Binding}, {"Big", "Grande", "Grande", Binding},
    {"Small", "Pequeno", "Pequena", Binding}, {"Lesser", "Menor", "Menor"},
    {"Second", "Segundo", "Segunda", Leading}, {"First", "Primeiro", "Primeira", Leading},
    {"Compromised", "Comprometido", "Comprometida"}, {"Orthodox", "Ortodoxo", "Ortodoxa"},
    {"Fried", "Frito", "Frita", Binding}, {"Drunken", "Bêbado", "Bêbada", Binding},
    {"Mad", "Louco", "Louca", Binding}, {"Forgotten", "Esquecido", "Esquecida"},
    {"Shy", "Tímido", "Tímida"}, {"Accepted", "Aceito", "Aceita", Trailing},
    {"Declined", "Recusado", "Recusada", Trailing}, {"Refused", "Recusado", "Recusada", Trailing},
    {"Aged", "Velho", "Velha", Binding}, {"Bouncing", "Saltitante", "Saltitante", Binding},
    {"Wayward", "Rebelde", "Rebelde", Binding}, {"East", "Oriental", "Oriental"},
    {"West", "Ocidental", "Ocidental"}, {"Inner", "Interno", "Interna", Binding},
    {"Arctic", "Ártico", "Ártica"}, {"Vienna", "Vienense", "Vienense"},
};

// Names with a Portuguese form of their own; the other names stay as the tables write them.
constexpr NameWord kNames[] = {
    {"Berlin", "Berlim"}, {"London", "de Londres"}, {"Moscow", "Moscou"}, {"Leningrad", "Leningrado"},
    {"Prague", "Praga"}, {"Warsaw", "Varsóvia"}, {"Copenhagen", "Copenhague"},
    {"Stockholm", "Estocolmo"}, {"Venice", "Veneza"}, {"Cologne", "Colônia"}, {"Zurich", "Zurique"},
    {"Belgrade", "Belgrado"}, {"Brussels", "Bruxelas"}, {"Cracow", "Cracóvia"}, {"Lisbon", "Lisboa"},
    {"Seville", "Sevilha"}, {"Saragossa", "Saragoça"}, {"Edinburgh", "Edimburgo"},
    {"Amsterdam", "Amsterdã"}, {"Petersburg", "Petersburgo"}, {"and", "e"}, {"Bayonet", "Baioneta"},
    {"New York", "Nova York"}, {"New England", "Nova Inglaterra"}, {"St. George", "São Jorge"},
    {"St. Petersburg", "São Petersburgo"}, {"St. Patrick's", "São Patrício"},
};
// clang-format on

constexpr NameWord kCompoundNouns[] = {{"Move Order", "Ordem de Lances"}, {"Fishing Pole", "Vara de Pescar"}};
// Used only when a noun follows; otherwise the number word is kept as part of a name. The place of
// these rows is not read.
constexpr AdjectiveWord kNumerals[] = {{"Two", "Dois", "Duas"},
                                       {"Three", "Três", "Três"},
                                       {"Four", "Quatro", "Quatro"},
                                       {"Six", "Seis", "Seis"}};
// The first half of a compound adjective, where it has a Portuguese form ("Czech-Indian").
constexpr NameWord kCompoundFirstHalves[] = {{"Czech", "Tcheco"}};

// The array is taken by reference so that its length is deduced. The pointer returned leads into a
// constant table that lasts as long as the program, which is why Adjective can keep it. The
// English column must stay within Latin-1 for the comparison to work.
template <typename Word, std::size_t N>
const Word* Find(const Word (&table)[N], const QString& english) {
  for (const Word& word : table)
    if (english == QLatin1String(word.English)) return &word;
  return nullptr;
}

// The Portuguese columns hold accented letters in UTF-8, so they can't go through QLatin1String as
// the English ones do.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Looks only at the ending, and the order of the tests matters: "ês" must come before the plain
// "s", or "Escocês" would return unchanged instead of as "Escoceses". Other cases: "Peão" gives
// "Peões", "Principal" gives "Principais", "Clássico" gives "Clássicos".
QString Plural(const QString& word) {
  if (word.endsWith(QStringLiteral("ão"))) return word.chopped(2) + QStringLiteral("ões");
  if (word.endsWith(QStringLiteral("ês"))) return word.chopped(2) + QStringLiteral("eses");
  if (word.endsWith(QLatin1Char('l'))) return word.chopped(1) + QStringLiteral("is");
  if (word.endsWith(QLatin1Char('r')) || word.endsWith(QLatin1Char('z'))) return word + QStringLiteral("es");
  if (word.endsWith(QLatin1Char('s'))) return word;
  return word + QLatin1Char('s');
}

struct Agreement {
  Gender Of = F;  // a part without a noun of its own stands for a variation: "Fechada"
  bool Many = false;
};

// The definite article. Write puts a "d" before it to get "do", "da", "dos" or "das", and
// PartInPortuguese uses it after "com" and for "The".
QString Article(Agreement a) {
  if (a.Of == M) return a.Many ? QStringLiteral("os") : QStringLiteral("o");
  return a.Many ? QStringLiteral("as") : QStringLiteral("a");
}

struct Adjective {
  const AdjectiveWord* Word;
  QStringList FirstHalves;  // of a compound: "Nimzo" of "Nimzo-Indian"

  // Only the last half of a compound is inflected; the first halves are joined on as they are.
  // "Nimzo-Indian Defense" gives "Defesa Nimzo-Índia", feminine after "Defesa".
  QString For(Agreement a) const {
    const QString form = Text(a.Of == M ? Word->Masculine : Word->Feminine);
    return (QStringList(FirstHalves) << (a.Many ? Plural(form) : form)).join(QLatin1Char('-'));
  }
};

struct Noun {
  // May be more than one word: a counted noun ("Três Peões"), a compound noun or a whole inner
  // phrase built by Write. Agrees then belongs to the noun that governs it.
  QString Text;
  Agreement Agrees;
  bool HeadsAPart = false;
  std::vector<Adjective> Qualifiers;  // binding adjectives, in the English order

  // Written backwards because the adjective nearest the noun in English comes right after it in
  // Portuguese: the qualifiers of "Delayed Poisoned Pawn" give "Peão Envenenado Adiado".
  QString Written() const {
    QStringList words{Text};
    for (auto a = Qualifiers.rbegin(); a != Qualifiers.rend(); ++a) words << a->For(Agrees);
    return words.join(QLatin1Char(' '));
  }
};

/// One piece of a part: a name (one or more words), an adjective or a noun.
struct Unit {
  // Exactly one of the three is set. Read and Write fill them by position, in the order name,
  // adjective, noun, so a change of order here has to be made there as well.
  std::optional<QString> AsName;
  std::optional<Adjective> AsAdjective;
  std::optional<Noun> AsNoun;
};

/// A move in the tables' English letters, in Portuguese ones ("Nf3" → "Cf3"); other words stay.
QString WithPortugueseLetters(const QString& word) {
  // Anchored at both ends and starting with a piece letter, so that "Nbd7" matches but a surname
  // or a pawn move such as "e4" does not. It is static so that the pattern is built once rather
  // than for every word.
  static const QRegularExpression move(QStringLiteral("^[KQRBN][a-h]?[1-8]?x?[a-h][1-8][+#]?$"));
  if (!move.match(word).hasMatch()) return word;
  return QString::fromStdString(san::WithLetters(word.toStdString(), san::Letters::Portuguese));
}

// The table is asked before the possessive ending is removed. What it doesn't know is split at the
// hyphens, so that each half of a pair of moves gets its letters changed, while the halves of a
// double surname come back as they were.
QString NameInPortuguese(QString word) {
  if (const NameWord* name = Find(kNames, word)) return Text(name->Portuguese);
  if (word.endsWith(QStringLiteral("'s"))) word.chop(2);  // "Petrov's Defense" → "Defesa Petrov"
  if (word.endsWith(QLatin1Char('\''))) word.chop(1);     // "Adams' Gambit"
  QStringList halves = word.split(QLatin1Char('-'));
  for (QString& half : halves) half = WithPortugueseLetters(half);
  return halves.join(QLatin1Char('-'));
}

std::optional<Noun> NounOf(const QString& word) {
  const QString base = word.endsWith(QStringLiteral("'s")) ? word.chopped(2) : word;  // "King's" → "do Rei"
  const NounWord* noun = Find(kNouns, base);
  if (noun == nullptr) return std::nullopt;
  // The two flags part ways here: kMany goes into the agreement, kHeadsAPart into its own field.
  // Qualifiers start empty and are filled by Write.
  return Noun{
      Text(noun->Portuguese), {noun->Of, (noun->Kind & kMany) != 0}, (noun->Kind & kHeadsAPart) != 0, {}};
}

std::optional<Adjective> AdjectiveOf(const QString& word) {
  if (const AdjectiveWord* adjective = Find(kAdjectives, word)) return Adjective{adjective, {}};
  // A compound whose last half is an adjective: "Nimzo-Indian", "Semi-Slav".
  QStringList halves = word.split(QLatin1Char('-'));
  // The size is tested first, so a word without a hyphen never counts as a compound. takeLast also
  // removes the last half, leaving in halves just what has to stand before the inflected word.
  const AdjectiveWord* last = halves.size() > 1 ? Find(kAdjectives, halves.takeLast()) : nullptr;
  if (last == nullptr) return std::nullopt;
  for (QString& half : halves) {
    // This test has to come before the one for adjectives: "Czech" is in kAdjectives as well, and
    // "Czech-Indian" would otherwise be refused as two adjectives. After a refusal Read keeps the
    // word as a name.
    if (const NameWord* own = Find(kCompoundFirstHalves, half))
      half = Text(own->Portuguese);
    else if (Find(kAdjectives, half) != nullptr)
      return std::nullopt;  // two adjectives, as in "Double-Dutch": a name chosen by hand
  }
  return Adjective{last, halves};
}

/// The words of a part read as names, adjectives and nouns.
std::vector<Unit> Read(const QStringList& words) {
  std::vector<Unit> units;
  // Names that follow one another grow into a single unit, as in "Max Lange". An adjective or noun
  // between them starts a new one.
  const auto addName = [&units](const QString& name) {
    if (!units.empty() && units.back().AsName)
      *units.back().AsName += QLatin1Char(' ') + name;
    else
      units.push_back({name, {}, {}});
  };
  for (qsizetype i = 0; i < words.size(); ++i) {
    // Pairs are tried before single words, since "Move" and "Order" are also nouns by themselves.
    // At the last word mid returns that word alone, so a one-word entry of kNames can match here
    // too; the extra step of i then merely ends the loop.
    const QString pair = words.mid(i, 2).join(QLatin1Char(' '));
    if (const NameWord* compound = Find(kCompoundNouns, pair)) {
      // Gender and number are fixed as feminine singular, which suits "Ordem de Lances" and "Vara
      // de Pescar". A masculine or plural entry in kCompoundNouns would need its own agreement
      // here.
      units.push_back({{}, {}, Noun{Text(compound->Portuguese), {F, false}, false, {}}});
      ++i;
    } else if (const NameWord* name = Find(kNames, pair)) {  // "St. George" → "São Jorge"
      addName(Text(name->Portuguese));
      ++i;
    } else if (const AdjectiveWord* number = Find(kNumerals, words.at(i));
               number != nullptr && i + 1 < words.size() && NounOf(words.at(i + 1))) {
      // "Two Knights" → "Dois Cavalos", "Three Pawn Attack" → "Ataque dos Três Peões"
      Noun counted = *NounOf(words.at(++i));
      // The number agrees with the Portuguese gender: "Dois Cavalos", but "Duas Torres".
      const QString count = Text(counted.Agrees.Of == M ? number->Masculine : number->Feminine);
      // English leaves the noun singular in "Three Pawn Attack", so "Peão" is made plural here.
      // "Knights" is already plural in the table and must not pass through Plural again.
      counted.Text = count + QLatin1Char(' ') + (counted.Agrees.Many ? counted.Text : Plural(counted.Text));
      // Makes the article plural as well: "Two Knights Defense" becomes "Defesa dos Dois Cavalos".
      counted.Agrees.Many = true;
      units.push_back({{}, {}, counted});
    } else if (std::optional<Noun> noun = NounOf(words.at(i))) {
      units.push_back({{}, {}, noun});
    } else if (std::optional<Adjective> adjective = AdjectiveOf(words.at(i))) {
      units.push_back({{}, adjective, {}});
    } else {
      // Whatever no table knows ends up here, so an unknown English word stays in the result as if
      // it were a proper name.
      addName(NameInPortuguese(words.at(i)));
    }
  }
  return units;
}

struct Phrase {
  QString Text;
  std::optional<Agreement> Ends;  // with the noun the phrase ends in, if it has one
};

// False for names and nouns, so Write can ask it of a unit of unknown kind.
bool IsPlaced(const Unit& unit, Place where) {
  return unit.AsAdjective && unit.AsAdjective->Word->Where == where;
}

/// The units of a part in Portuguese order: the adjectives that lead, the noun, the names, the
/// adjectives (the last in English first), the qualifying nouns with "de" (likewise), and the
/// adjectives that trail.
Phrase Write(std::vector<Unit> units) {
  std::vector<Adjective> trailing;
  // These come off before the head is sought, because the head must be the last unit left. In
  // "Queen's Gambit Declined" that uncovers "Gambit". A compound adjective is not taken off, and
  // is later written with the ordinary ones.
  while (!units.empty() && IsPlaced(units.back(), Place::Trailing) &&
         units.back().AsAdjective->FirstHalves.isEmpty()) {
    // Taken from the back but inserted at the front, which keeps the English order.
    trailing.insert(trailing.begin(), *units.back().AsAdjective);
    units.pop_back();
  }
  std::optional<Noun> head;
  // Without a noun in last place the part has no head, and its adjectives fall back on the
  // feminine singular.
  if (!units.empty() && units.back().AsNoun) {
    head = units.back().AsNoun;
    units.pop_back();
  }
  // A generic noun before it ends a phrase of its own: "Paulsen Attack Variation" → "Variante do
  // Ataque Paulsen".
  const auto generic = std::find_if(units.rbegin(), units.rend(),
                                    [](const Unit& unit) { return unit.AsNoun && unit.AsNoun->HeadsAPart; });
  // The search runs from the back and so finds the last generic noun; base() points just past it,
  // so the range up to end includes it. For "Paulsen Attack Variation" the head is "Variante" and
  // the range is "Paulsen Attack". The recursion ends because a noun in last place has already
  // been taken off as the head, so the inner call gets fewer units.
  if (generic != units.rend()) {
    const auto end = generic.base();
    const Phrase inner = Write({units.begin(), end});
    // Write was given copies of these units, so they can go. The erase invalidates generic and
    // end, which must not be used after it.
    units.erase(units.begin(), end);
    // The inner phrase becomes one noun with the agreement of its own head, so the outer phrase
    // can put the right "do" or "da" before it: "do Ataque Paulsen".
    units.insert(units.begin(), Unit{{}, {}, Noun{inner.Text, inner.Ends.value_or(Agreement{}), false, {}}});
  }
  // Adjectives left as separate pieces, and the trailing ones, agree with the head. Qualifying
  // nouns keep their own gender and number, for their article and the adjectives bound to them.
  const Agreement agrees = head ? head->Agrees : Agreement{};
  std::vector<Unit> pieces;
  for (Unit& unit : units) {
    // A loop, because several binding adjectives may stand before one noun. They are met from the
    // nearest to the farthest, and inserting each at the front restores the English order that
    // Written expects. The head is no longer among the units, so nothing is bound to it here.
    while (unit.AsNoun && !pieces.empty() && IsPlaced(pieces.back(), Place::Binding)) {
      unit.AsNoun->Qualifiers.insert(unit.AsNoun->Qualifiers.begin(), *pieces.back().AsAdjective);
      pieces.pop_back();
    }
    pieces.push_back(unit);
  }

  QStringList words;
  for (const Unit& unit : pieces)
    if (IsPlaced(unit, Place::Leading)) words << unit.AsAdjective->For(agrees);
  if (head) words << head->Written();
  // Names follow the head in English order with no preposition. One that needs a preposition
  // carries it in kNames: "London System" becomes "Sistema de Londres".
  for (const Unit& unit : pieces)
    if (unit.AsName) words << *unit.AsName;
  // Backwards, because the adjective closest to the noun in English also stays closest in
  // Portuguese: "Modern Main Line" gives "Linha Principal Moderna".
  for (auto unit = pieces.rbegin(); unit != pieces.rend(); ++unit)
    if (unit->AsAdjective && !IsPlaced(*unit, Place::Leading)) words << unit->AsAdjective->For(agrees);
  // Also backwards, each noun depending on the one written before it: "King's Knight Gambit" gives
  // "Gambito do Cavalo do Rei".
  for (auto unit = pieces.rbegin(); unit != pieces.rend(); ++unit)
    if (unit->AsNoun)
      words << (words.isEmpty() ? QString()
                                : QLatin1Char('d') + Article(unit->AsNoun->Agrees) + QLatin1Char(' ')) +
                   unit->AsNoun->Written();
  // Agreement is with the head and not with the word just before: "Gambito da Dama Recusado" is
  // masculine because of "Gambito".
  for (const Adjective& adjective : trailing) words << adjective.For(agrees);
  return {words.join(QLatin1Char(' ')), head ? std::optional(agrees) : std::nullopt};
}

/// One part by the rules: "Poisoned Pawn Variation", "with Bc4 and h6", "The Goblin".
QString PartInPortuguese(const QString& part) {
  QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const QString first = words.isEmpty() ? QString() : words.takeFirst();
  // The article is written only if the rest has a head noun. "with Nf3" has none and gives plain
  // "com Cf3".
  if (first == QLatin1String("with")) {  // "with Max Lange Defense" → "com a Defesa Max Lange"
    const Phrase rest = Write(Read(words));
    return QStringLiteral("com ") + (rest.Ends ? Article(*rest.Ends) + QLatin1Char(' ') : QString()) +
           rest.Text;
  }
  if (first == QLatin1String("The")) {  // "The Whale" → "A Baleia"
    const Phrase rest = Write(Read(words));
    // With no head noun to agree with, the article is the feminine "a".
    const QString article = Article(rest.Ends.value_or(Agreement{}));
    // The article opens the part, so its first letter becomes a capital: "The Goblin" gives "O
    // Duende".
    return article.left(1).toUpper() + article.mid(1) + QLatin1Char(' ') + rest.Text;
  }
  // Split afresh because the first word has already been taken out of words.
  return Write(Read(part.split(QLatin1Char(' '), Qt::SkipEmptyParts))).Text;
}

}  // namespace

QString Portuguese(const QString& english, const std::function<QString(const QString&)>& chosen) {
  const auto part = [&chosen](const QString& text) {
    // The callback may be unset. An empty answer means that nobody chose a wording, and the rules
    // take over.
    const QString own = chosen ? chosen(text) : QString();
    return own.isEmpty() ? PartInPortuguese(text) : own;
  };
  QStringList halves;  // the family, and the variations after the colon
  // Cut and joined with the same separators, so the structure of the name survives: "Queen's
  // Gambit Declined: Exchange Variation" gives "Gambito da Dama Recusado: Variante das Trocas".
  for (const QString& half : english.split(QStringLiteral(": "))) {
    QStringList parts;
    for (const QString& text : half.split(QStringLiteral(", "))) parts << part(text);
    halves << parts.join(QStringLiteral(", "));
  }
  return halves.join(QStringLiteral(": "));
}

}  // namespace openingnames

QString TOpeningTranslator::translate(const char* context, const char* sourceText,
                                      const char* /*disambiguation*/, int /*n*/) const {
  // A null string tells Qt that this translator has no answer, so the other installed translators
  // are asked and, failing them, the source text is shown.
  if (qstrcmp(context, "openings") != 0 || sourceText == nullptr) return {};
  return openingnames::Portuguese(QString::fromUtf8(sourceText), [this](const QString& part) {
    // The call names the base class so that it searches the loaded file; an unqualified call would
    // come back into this override and never end. Without a loaded file it returns an empty string
    // and the rules apply.
    return QTranslator::translate("openings", part.toUtf8().constData());
  });
}
