// The first category applied loads the document's items and maps them to the company's codes.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {
constexpr const char* kMapeamentoIndisponivel =
    "O carregamento e o mapeamento dos itens pela categoria de entrada ainda não estão "
    "disponíveis nesta versão: os itens da nota não foram carregados.";
}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
  if (ImportacaoAutomatica) throw rtl::Exception(kMapeamentoIndisponivel);
  MessageDlg(kMapeamentoIndisponivel, mtInformation, {mbOK});
}
