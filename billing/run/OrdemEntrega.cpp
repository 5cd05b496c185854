#include "billing/run/OrdemEntrega.h"

#include "billing/run/ElementosRelatorio.h"

#include "platform/rtl/DateTime.h"

namespace {

using print::TReportBand;
using print::TReportElement;

using relatorio::Campo;
using relatorio::Rotulo;

}  // namespace

int MarcaNotasOrdemEntrega(data::TDatabase& db, std::int64_t inicial, std::int64_t final_) {
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  int n = 0;
  try {
    data::TQuery q(&db);
    q.SetSQLText("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO)\n"
        "SELECT 0, N.SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA N\n"
        " WHERE N.SITUACAO IN ('G', 'I')\n"
        "   AND N.SEQUENCIAL_ROMANEIO BETWEEN :INICIAL AND :FINAL\n"
        " ORDER BY N.SEQUENCIAL_ROMANEIO, N.NOTA_SAIDA");
    q.ParamByName("INICIAL")->SetAsInteger(inicial);
    q.ParamByName("FINAL")->SetAsInteger(final_);
    q.ExecSQL();
    n = static_cast<int>(q.RowsAffected());
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
  return n;
}

void PreparaOrdemCarregamento(data::TQuery& q) {
  q.SetSQLText(
      "SELECT E.RAZAO_SOCIAL EMPRESA, E.CNPJ EMPRESA_CNPJ, E.INSCRICAO_ESTADUAL EMPRESA_IE,\n"
      "       E.ENDERECO EMPRESA_ENDERECO, E.CEP EMPRESA_CEP, E.CIDADE EMPRESA_CIDADE,\n"
      "       E.UF EMPRESA_UF,\n"
      "       R.SEQUENCIAL_ROMANEIO, N.DATA_SAIDA, R.PLACA_VEICULO,\n"
      "       C.RAZAO_SOCIAL CLIENTE, C.CGC CLIENTE_CNPJ, C.INSCRICAO_ESTADUAL CLIENTE_IE,\n"
      "       NVL(PR.ENDERECO, C.ENDERECO) ENDERECO_ENTREGA, NVL(PR.CEP, C.CEP) CEP_ENTREGA,\n"
      "       NVL(PR.CIDADE, C.CIDADE) CIDADE_ENTREGA, NVL(PR.UF, C.UF) UF_ENTREGA,\n"
      "       PR.NOME ITINERARIO,\n"
      "       T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL TRANSPORTADORA,\n"
      "       R.CODIGO_MOTORISTA, F.NOME MOTORISTA,\n"
      "       N.NOTA_SAIDA, P.DESCRICAO PRODUTO, P.CODIGO_UNIDADE_MEDIDA UNIDADE,\n"
      "       S.QUANTIDADE,\n"
      "       SUBSTR(ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(S.ID_ITEM_SAIDA_PRODUTO), 1, 50)\n"
      "         VOLUMES\n"
      "  FROM ZELTA.CLAUSULA_IN K\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = K.NUMERO\n"
      "  JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO\n"
      "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "  LEFT JOIN ZELTA_COOP.PROPRIEDADE_RURAL PR\n"
      "         ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
      "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
      "         ON T.SEQUENCIAL_TRANSPORTADORA = NVL(N.SEQUENCIAL_TRANSPORTADORA,\n"
      "                                              R.SEQUENCIAL_TRANSPORTADORA)\n"
      "  LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
      " WHERE K.CHAVE = 0\n"
      " ORDER BY R.SEQUENCIAL_ROMANEIO, N.NOTA_SAIDA, P.DESCRICAO");
}

std::string DataPorExtenso(const std::string& cidade, rtl::TDateTime data) {
  static constexpr const char* kMeses[] = {"janeiro",  "fevereiro", "março",    "abril",
                                           "maio",     "junho",     "julho",    "agosto",
                                           "setembro", "outubro",   "novembro", "dezembro"};
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(data, ano, mes, dia);
  return cidade + ", " + std::to_string(dia) + " de " + kMeses[(mes + 11) % 12] + " de " +
         std::to_string(ano);
}

print::TMemoryPipeline LinhasOrdemEntrega(data::TDatabase& db) {
  data::TQuery q(&db);
  PreparaOrdemCarregamento(q);
  q.Open();
  q.FieldByName("QUANTIDADE")->SetDisplayFormat("#,0;-#,0");
  q.FieldByName("DATA_SAIDA")->SetDisplayFormat("dd/mm/yyyy");
  print::TMemoryPipeline linhas;
  for (; !q.Eof(); q.Next()) {
    print::TMemoryPipeline::TRow row;
    for (data::TField* f : q.Fields()) row[f->FieldName()] = f->DisplayText();
    row["DATA_EXTENSO"] = DataPorExtenso(q.FieldByName("EMPRESA_CIDADE")->AsString(),
                                         q.FieldByName("DATA_SAIDA")->AsDateTime());
    linhas.Rows().push_back(std::move(row));
  }
  return linhas;
}

print::TReport RelatorioOrdemEntrega(print::TReportPipeline& linhas) {
  print::TReport r;
  r.Title = "Ordem de Entrega";
  r.Pipeline = &linhas;
  r.PageHeader.Height = 10;
  TReportElement titulo = Rotulo("Ordem de Entrega", 60, 1, 70, true, 14);
  titulo.Height = 8;
  r.PageHeader.Add(titulo);

  print::TReportGroup g;
  g.Field = "SEQUENCIAL_ROMANEIO";
  g.NovaPagina = true;
  double y = 2;
  // The load and the company that delivers.
  g.Header.Add(Rotulo("Nº", 0, y, 8, true));
  g.Header.Add(Campo("SEQUENCIAL_ROMANEIO", 8, y, 30));
  g.Header.Add(Rotulo("Data", 45, y, 10, true));
  g.Header.Add(Campo("DATA_SAIDA", 56, y, 30));
  y += 5;
  g.Header.Add(Campo("EMPRESA", 0, y, 100));
  g.Header.Add(Rotulo("CNPJ:", 105, y, 12, true));
  g.Header.Add(Campo("EMPRESA_CNPJ", 118, y, 40));
  y += 5;
  g.Header.Add(Campo("EMPRESA_ENDERECO", 0, y, 90));
  g.Header.Add(Campo("EMPRESA_CIDADE", 92, y, 50));
  g.Header.Add(Campo("EMPRESA_UF", 145, y, 10));
  y += 8;
  auto linha = [&](const char* titulo, const char* campo, double w = 150) {
    g.Header.Add(Rotulo(titulo, 0, y, 28, true));
    g.Header.Add(Campo(campo, 30, y, w));
    y += 5;
  };
  linha("Cliente:", "CLIENTE");
  linha("Endereço:", "ENDERECO_ENTREGA");
  g.Header.Add(Rotulo("CNPJ:", 0, y, 28, true));
  g.Header.Add(Campo("CLIENTE_CNPJ", 30, y, 50));
  g.Header.Add(Rotulo("Insc.Est.:", 90, y, 20, true));
  g.Header.Add(Campo("CLIENTE_IE", 112, y, 50));
  y += 5;
  linha("Transportador:", "TRANSPORTADORA");
  g.Header.Add(Rotulo("Motorista:", 0, y, 28, true));
  g.Header.Add(Campo("MOTORISTA", 30, y, 70));
  g.Header.Add(Rotulo("CPF:", 105, y, 10, true));
  g.Header.Add(Rotulo("Placa:", 145, y, 12, true));
  g.Header.Add(Campo("PLACA_VEICULO", 158, y, 30));
  y += 5;
  linha("Itinerário:", "ITINERARIO");
  y += 3;
  g.Header.Add(Rotulo("Nota", 0, y, 20, true));
  g.Header.Add(Rotulo("Produto", 22, y, 90, true));
  g.Header.Add(Rotulo("Unidade", 115, y, 20, true));
  g.Header.Add(Rotulo("Quantidade", 137, y, 25, true));
  g.Header.Add(Rotulo("Volumes", 165, y, 25, true));
  g.Header.Height = y + 6;
  g.Footer.Height = 40;
  TReportElement declaracao = Rotulo(
      "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito "
      "estado e condições de uso.",
      0, 4, 190);
  g.Footer.Add(declaracao);
  g.Footer.Add(Rotulo("Responsável pela Entrega", 0, 14, 60, true));
  g.Footer.Add(Campo("DATA_EXTENSO", 100, 14, 90));
  g.Footer.Add(Campo("EMPRESA", 0, 28, 90));
  g.Footer.Add(Campo("CLIENTE", 100, 28, 90));
  r.Groups.push_back(std::move(g));

  r.Detail.Height = 5;
  r.Detail.Add(Campo("NOTA_SAIDA", 0, 0, 20));
  r.Detail.Add(Campo("PRODUTO", 22, 0, 90));
  r.Detail.Add(Campo("UNIDADE", 115, 0, 20));
  r.Detail.Add(Campo("QUANTIDADE", 137, 0, 25, print::TAlinhamento::Direita));
  r.Detail.Add(Campo("VOLUMES", 165, 0, 25));
  return r;
}
