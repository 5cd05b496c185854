#include "billing/run/NFeTextoImpressao.h"

#include "billing/run/U_Nota_Faturada.h"
#include "edoc/textexport/U_ExportaNFeTexto.h"

namespace {

// The export window lives for one run: created, shown, run and released, also on failure.
class TNFeTextoImpressao : public INFeImpressao {
 public:
  explicit TNFeTextoImpressao(vcl::TComponent* owner) : owner_(owner) {}
  void gerarNFe(const std::vector<std::int64_t>& nronf, int count, int funcaoEmissor, double nfini,
                const std::string& tpnf) override {
    auto* janela = vcl::Create<TF_NFe>(owner_);
    struct Libera {
      TF_NFe* j;
      ~Libera() { j->Free(); }
    } libera{janela};
    janela->Show();
    janela->gerarNFe(nronf, count, tpnf, nfini, funcaoEmissor);
  }

 private:
  vcl::TComponent* owner_;
};

}  // namespace

void RegistraNFeTextoImpressao() {
  CriaNFeImpressao = [](vcl::TComponent* owner) -> std::unique_ptr<INFeImpressao> {
    return std::make_unique<TNFeTextoImpressao>(owner);
  };
}
