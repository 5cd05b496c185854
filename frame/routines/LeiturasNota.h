#pragma once
// What the items of one note read alike (the note's category and complement chain, the tax
// situations, the CFOPs, the supplier's and the company's switches, the other items' shares),
// kept for one pass over the note's items: one save or one recalculation. The next pass reads
// them again, so a change another clerk commits between two saves is seen; without a pass
// every call reads its own.
#include <any>
#include <map>
#include <string>
#include <utility>

class TLeiturasNota {
 public:
  // `itensMudam`: the pass writes the note's items as it goes (a recalculation saving each),
  // so what is read of the other items is read anew each time.
  explicit TLeiturasNota(bool itensMudam = false) : itensMudam_(itensMudam) {}
  TLeiturasNota(const TLeiturasNota&) = delete;
  TLeiturasNota& operator=(const TLeiturasNota&) = delete;

  // What `le` reads for `chave`, read the first time only; a read that raises keeps nothing.
  template <class Le>
  auto Lembra(const std::string& chave, Le&& le) -> const decltype(le())& {
    using T = decltype(le());
    auto it = lidos_.find(chave);
    if (it == lidos_.end()) it = lidos_.emplace(chave, std::any(le())).first;
    return std::any_cast<const T&>(it->second);
  }
  bool ItensMudam() const { return itensMudam_; }

 private:
  bool itensMudam_;
  std::map<std::string, std::any> lidos_;
};

// Through the pass when there is one, else read at once.
template <class Le>
auto LeNaPassagem(TLeiturasNota* leituras, const std::string& chave, Le&& le) -> decltype(le()) {
  if (leituras == nullptr) return le();
  return leituras->Lembra(chave, std::forward<Le>(le));
}
