#include "billing/detail/TransferenciaExpedicaoCancelamento.h"

#include <memory>

#include "billing/detail/U_ExportacaoProdutosExpedidos.h"
#include "edoc/manager/U_eDocCancelamento.h"

namespace {

// One use of the window: created for the call and released after it, also when it raises.
class TTransferenciaExpedicao : public ITransferenciaExpedicao {
 public:
  explicit TTransferenciaExpedicao(vcl::TComponent* dono) : dono_(dono) {}
  bool Transferir(double origem, double destino) override {
    Janela j(dono_);
    j.f->SetarPedidoOrigemDestino(origem, destino);
    return j.f->vFinalizadaTransferencia;
  }
  bool Desfazer(double origem, double destino) override {
    Janela j(dono_);
    return j.f->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
  }

 private:
  struct Janela {
    TF_ExportacaoProdutosExpedidos* f;
    explicit Janela(vcl::TComponent* dono) : f(new TF_ExportacaoProdutosExpedidos(dono)) {}
    ~Janela() { f->Free(); }
  };
  vcl::TComponent* dono_;
};

}  // namespace

void RegistraTransferenciaExpedicaoCancelamento() {
  DefineTransferenciaExpedicao([](vcl::TComponent* dono) {
    return std::unique_ptr<ITransferenciaExpedicao>(new TTransferenciaExpedicao(dono));
  });
}
