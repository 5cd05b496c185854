#include "host/NotaAvulsa.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace host {

NotaAvulsa::NotaAvulsa(data::TDatabase& db) : db_(db), empresas_(&db), notas_(&db) {
  empresas_.SetSQLText(
      "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL NOME_EMPRESA, CIDADE || ' - ' || UF CIDADE\n"
      "  FROM ZELTA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
  notas_.SetSQLText(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.DATA_EMISSAO, N.SITUACAO,\n"
      "       C.RAZAO_SOCIAL NOME_CLIENTE, N.VALOR_TOTAL\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C\n"
      " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND N.ORIGEM = 'M'\n"
      "   AND N.CODIGO_EMPRESA = :EMPRESA\n"
      " ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA");
  empresas_.Open();
  // The printer as the window's form sets it: 72 lines of 170 columns.
  rd_.TamanhoQteLinhas = 72;
  rd_.TamanhoQteColunas = 170;
  rd_.TamanhoQteLPP = print::Seis;
  rd_.FonteTamanhoPadrao = print::S20cpp;
  rd_.PortaComunicacao = "LPT1";
  rd_.OpcoesPreview.Preview = false;
}

void NotaAvulsa::EscolheEmpresa(long long empresa) {
  empresa_ = empresa;
  selecao_.clear();
  notas_.Close();
  notas_.ParamByName("EMPRESA")->SetValue(rtl::Variant(empresa));
  notas_.Open();
}

void NotaAvulsa::Seleciona(const std::vector<std::int64_t>& notas) {
  std::set<std::int64_t> lista;
  if (notas_.Active())
    for (notas_.First(); !notas_.Eof(); notas_.Next())
      lista.insert(notas_.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger());
  for (std::int64_t n : notas)
    if (!lista.count(n))
      throw rtl::Exception("A nota de sequencial " + std::to_string(n) +
                           " não é uma nota manual da empresa escolhida.");
  selecao_ = notas;
}

bool NotaAvulsa::PrintDialog1Execute() {
  vcl::TPrintDialog PrintDialog1(nullptr);
  return PrintDialog1.Execute();
}

bool NotaAvulsa::Imprime(TExportacaoAvulsa exportacao) {
  if (selecao_.empty()) {
    vcl::MessageDlg("Selecione as notas a imprimir.", vcl::mtWarning, {vcl::mbOK});
    return false;
  }
  data::TQuery q(&db_);
  q.SetSQLText("SELECT CONTROLA_FORMULARIO FROM ZELTA.CONFIG_ZELTA");
  q.Open();
  bool controla = !q.Eof() && !q.Fields()[0]->IsNull() && q.Fields()[0]->AsFloat() != 0;
  q.Close();
  if (controla) {
    std::string texto = rtl::Trim(vcl::InputBox(Caption, "Número do primeiro formulário:", ""));
    long long n = 0;
    bool valido = !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos &&
                  texto.size() <= 9 && (n = std::stoll(texto)) > 0;
    if (!valido) {
      vcl::MessageDlg(
          "Informe o número do primeiro formulário (um número inteiro maior que zero).",
          vcl::mtWarning, {vcl::mbOK});
      return false;
    }
    numero_ = static_cast<double>(n);
  }
  q.SetSQLText("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
  q.ExecSQL();
  q.SetSQLText("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)");
  for (std::int64_t n : selecao_) {
    q.ParamByName("NUMERO")->SetValue(rtl::Variant(static_cast<long long>(n)));
    q.ExecSQL();
  }
  try {
    exportacao(this, &rd_);
  } catch (const rtl::EAbort&) {
    // the layout's orderly stop: its message, if any, was shown
  }
  notas_.Close();
  notas_.Open();  // the printed invoices show their new state
  return true;
}

}  // namespace host
