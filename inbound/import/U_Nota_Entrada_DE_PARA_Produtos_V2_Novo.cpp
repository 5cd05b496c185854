// The second generation's window: what it lacks of the newest one, its creation and its show.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

using namespace vcl;

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(
    TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(AOwner) {
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
  SetCaption("Importação de XML CTe 2.00 e NFe 3.10");
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() = default;

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ExecutaWS(const std::string& tipo) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(tipo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate(TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(Sender);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(Sender);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit(TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(Sender);
}
