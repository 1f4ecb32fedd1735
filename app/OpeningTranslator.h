#pragma once
// The names of the openings in Portuguese. The tables write a name in English as "Family:
// Variation, Subvariation", each part a phrase that ends in its noun ("Poisoned Pawn
// Variation"). Portuguese puts that noun first and what qualifies it after it, the adjectives
// agreeing with it: "Variante do Peão Envenenado". Proper names stay as they are written.

#include <QString>
#include <QTranslator>
#include <functional>

namespace openingnames {

/// The name in Portuguese ("Philidor Defense: Lion Variation" → "Defesa Philidor: Variante do
/// Leão"). `chosen` gives the Portuguese chosen by hand for a part, or an empty string; a part
/// chosen by hand is taken as it is.
QString Portuguese(const QString& english, const std::function<QString(const QString&)>& chosen);

}  // namespace openingnames

/// Answers the "openings" context with the names in Portuguese, the parts chosen by hand read
/// from openings_pt.qm (translations/openings_pt.ts). Installed while Portuguese is shown.
class TOpeningTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }  // the rules answer even without the file
};
