// The first generation's window: what it lacks of the second one, the purchase orders' items
// tab, its creation and its show.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "inbound/import/DialogoDadosXml.h"

using namespace vcl;

TDialogoDadosXml* F_Dados_XML_Novo = nullptr;

TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(AOwner) {
  SetName("F_Nota_Entrada_DE_PARA_Produtos");
  SetCaption("Importação de XML");
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() = default;

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS(const std::string& tipo) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(tipo);
}

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS() { ExecutaWS("NFE"); }

void TF_Nota_Entrada_DE_PARA_Produtos::FormCreate(TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(Sender);
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(Sender);
}

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit(TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(Sender);
}
