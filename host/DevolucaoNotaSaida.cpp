#include "host/DevolucaoNotaSaida.h"

#include <set>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

namespace host {

DevolucaoNotaSaida::DevolucaoNotaSaida(data::TDatabase& db) : db_(db), devolucoes_(&db) {
  devolucoes_.SetSQLText(
      "SELECT D.ID_DEVOLUCAO_CLIENTE, D.SITUACAO, D.NUMERO_NOTA_ENTRADA, N.NOTA_ENTRADA,\n"
      "       N.CODIGO_EMPRESA, N.DATA_ENTRADA, C.RAZAO_SOCIAL NOME_CLIENTE, N.VALOR_TOTAL\n"
      "  FROM ZELTA_VEN.DEVOLUCAO_CLIENTE D, ZELTA_MAT.NOTA_ENTRADA N, ZELTA_FIN.CLIENTE C\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE\n"
      " ORDER BY N.CODIGO_EMPRESA, N.NOTA_ENTRADA, D.ID_DEVOLUCAO_CLIENTE");
  devolucoes_.Open();
  // The printer as the window's form sets it.
  rd_.PortaComunicacao = "LPT1";
  rd_.UsaGerenciadorImpr = true;
  rd_.OpcoesPreview.Preview = false;
}

void DevolucaoNotaSaida::Seleciona(const std::vector<std::int64_t>& devolucoes) {
  devolucoes_.Close();
  devolucoes_.Open();
  std::set<std::int64_t> lista;
  for (devolucoes_.First(); !devolucoes_.Eof(); devolucoes_.Next())
    lista.insert(devolucoes_.FieldByName("ID_DEVOLUCAO_CLIENTE")->AsInteger());
  for (std::int64_t d : devolucoes)
    if (!lista.count(d))
      throw rtl::Exception("A devolução " + std::to_string(d) +
                           " não está na lista de devoluções.");
  selecao_ = devolucoes;
  // The clerk stands on the first return selected.
  for (devolucoes_.First(); !devolucoes_.Eof(); devolucoes_.Next())
    if (!selecao_.empty() &&
        devolucoes_.FieldByName("ID_DEVOLUCAO_CLIENTE")->AsInteger() == selecao_.front())
      break;
}

bool DevolucaoNotaSaida::PrintDialog1Execute() {
  vcl::TPrintDialog PrintDialog1(nullptr);
  return PrintDialog1.Execute();
}

bool DevolucaoNotaSaida::Imprime(TExportacaoDevolucao exportacao) {
  if (selecao_.empty()) {
    vcl::MessageDlg("Selecione as devoluções a imprimir.", vcl::mtWarning, {vcl::mbOK});
    return false;
  }
  data::TQuery q(&db_);
  q.SetSQLText("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
  q.ExecSQL();
  q.SetSQLText("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)");
  for (std::int64_t d : selecao_) {
    q.ParamByName("NUMERO")->SetValue(rtl::Variant(static_cast<long long>(d)));
    q.ExecSQL();
  }
  std::int64_t atual = selecao_.front();
  try {
    exportacao(this, &rd_);
  } catch (const rtl::EAbort&) {
    // the layout's orderly stop: its message, if any, was shown
  }
  devolucoes_.Close();
  devolucoes_.Open();  // the printed returns show their new state
  for (devolucoes_.First(); !devolucoes_.Eof(); devolucoes_.Next())
    if (devolucoes_.FieldByName("ID_DEVOLUCAO_CLIENTE")->AsInteger() == atual) break;
  return true;
}

}  // namespace host
