#include "orders/entry/PedidoVenda.h"

#include <memory>

#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"

namespace pedidos {

namespace {

void AbrePedido(vcl::TComponent* dono, std::int64_t empresa, std::int64_t pedido,
                rtl::TDateTime emissao, bool consulta, double regiao) {
  TF_DigitacaoPedido* anterior = F_DigitacaoPedido;
  std::unique_ptr<TF_DigitacaoPedido> lista(vcl::Create<TF_DigitacaoPedido>(dono));
  struct Restaura {
    TF_DigitacaoPedido* anterior;
    ~Restaura() { F_DigitacaoPedido = anterior; }
  } restaura{anterior};
  lista->origem = consulta ? "CO" : "CA";
  ParametrosPedidoUnico(*lista->MainTable, empresa, pedido, emissao, consulta, regiao);
  lista->MainTable->Open();
  std::unique_ptr<TF_DigitacaoPedidoDetalhe> detalhe(
      vcl::Create<TF_DigitacaoPedidoDetalhe>(lista.get()));
  lista->Detalhe = detalhe.get();
  detalhe->FEdicaoDoRomaneio = !consulta;
  if (lista->MainTable->IsEmpty()) {
    lista->Detalhe = nullptr;
    throw rtl::Exception("Pedido não encontrado!");
  }
  detalhe->AlteraRegistro(*lista->MainTable);
  lista->Detalhe = nullptr;
}

}  // namespace

void EditaPedido(vcl::TComponent* dono, std::int64_t empresa, std::int64_t pedido,
                 rtl::TDateTime emissao) {
  AbrePedido(dono, empresa, pedido, emissao, false, 0);
}

void ConsultaPedido(vcl::TComponent* dono, std::int64_t empresa, std::int64_t pedido,
                    rtl::TDateTime emissao, double regiao) {
  AbrePedido(dono, empresa, pedido, emissao, true, regiao);
}

}  // namespace pedidos
