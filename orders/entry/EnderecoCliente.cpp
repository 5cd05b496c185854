#include "orders/entry/EnderecoCliente.h"

#include <string>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace {

const std::string CR = "\r";

[[noreturn]] void Recusa(const std::string& texto) {
  MostraEPara({tmAviso, "", texto});
}

// The three checks of one postal code.
void ConfereEndereco(const rtl::Variant& cep, const std::string& semCep,
                     const std::string& semCidade) {
  if (cep.IsNull() || rtl::Trim(cep.AsString()).empty()) Recusa(semCep);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO FROM ZELTA_FIN.CEP CE"
      " LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE WHERE CE.CEP = :CEP");
  q.ParamByName("CEP")->SetValue(cep);
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) Recusa(semCidade + CR + "CEP: " + cep.AsString());
  if (q.Fields()[2]->IsNull())
    Recusa("Verifique o cadastro de cidade!" + CR + "Código do município no IBGE não informado!" +
           CR + "Cidade: " + q.Fields()[0]->AsString() + " - " + q.Fields()[1]->AsString());
}

}  // namespace

void ConfereEnderecosCliente(const rtl::Variant& cliente) {
  if (cliente.IsNull()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT E.CEP, C.CEP FROM ZELTA_FIN.CLIENTE C"
      " LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
      " WHERE C.CODIGO_CLIENTE = :C");
  q.ParamByName("C")->SetValue(cliente);
  q.Open();
  if (q.IsEmpty()) return;
  ConfereEndereco(
      q.Fields()[0]->Value(),
      "Verifique o cadastro de entidade!" + CR + "CEP da entidade do cliente não informado!",
      "Verifique o cadastro de CEP!" + CR +
          "Cidade não informada para o CEP da entidade do cliente!");
  ConfereEndereco(
      q.Fields()[1]->Value(),
      "Verifique o detalhe do cliente no cadastro de entidade!" + CR +
          "CEP do cliente não informado!",
      "Verifique o cadastro de CEP!" + CR + "Cidade não informada para o CEP do cliente!");
}
