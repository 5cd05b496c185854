#include "billing/detail/U_DocumentosInconsistentes.h"

#include "billing/detail/GradeConsulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"

using namespace vcl;

const std::vector<std::string> kTrechosDocumentosInconsistentes = {
    "CRITERIO-DATA-SAIDA",           "CRITERIO-EMISSAO-NORMAL", "CRITERIO-FATURADO",
    "CRITERIO-FATURADO-02",          "CRITERIO-AUTORIZADO",     "CRITERIO-DIGITACAO",
    "CRITERIO-PROCESSAMENTO",        "CRITERIO-CONTINGENCIA",   "CRITERIO-CONTINGENCIA-ANTERIORES",
    "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-DENEGADO",       "CRITERIO-CANCELADA"};

std::vector<std::string> TrechosDoPainel(const std::string& letra) {
  const std::string normal[] = {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL"};
  auto com = [&normal](const char* mais) {
    return std::vector<std::string>{normal[0], normal[1], mais};
  };
  if (letra == "F") return {normal[0], normal[1]};
  if (letra == "A") return com("CRITERIO-AUTORIZADO");
  if (letra == "DI") return com("CRITERIO-DIGITACAO");
  if (letra == "P") return com("CRITERIO-PROCESSAMENTO");
  if (letra == "D") return com("CRITERIO-DENEGADO");
  if (letra == "C") return com("CRITERIO-CANCELADA");
  const std::vector<std::string> contingencia = {
      "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"};
  if (letra == "CO" || letra == "COA") {
    std::vector<std::string> r = {letra == "CO" ? "CRITERIO-DATA-SAIDA"
                                                : "CRITERIO-CONTINGENCIA-ANTERIORES"};
    r.insert(r.end(), contingencia.begin(), contingencia.end());
    return r;
  }
  return {};
}

namespace {

constexpr TColunaGrade kColunas[] = {
    {"MODELO", "Mod", 40},
    {"ESPECIE", "Esp", 40},
    {"SERIE", "Série", 44},
    {"NUMERO_DOCUMENTO", "Documento", 80},
    {"SEQUENCIAL_ROMANEIO", "Romaneio", 72},
    {"SITUACAO_NOTA", "Situação", 120},
    {"MODO", "Modo", 100},
    {"REENTREGA", "Reentrega", 70},
    {"CODIGO_ENTIDADE_DEST", "Destinatário", 84},
    {"NOME_DEST", "Razão Social", 220},
    {"DATA_EMISSAO", "Emissão", 130},
};

}  // namespace

TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(TComponent* AOwner)
    : TF_Consult_Form5(AOwner) {
  SetName("F_DocumentosInconsistentes");
  SetCaption("Documentos Inconsistentes");
  SetClientWidth(1020);
  SetClientHeight(420);
  MudaLegendaBotao(B_Localiza, "Exibir Notas");
  B_Localiza->SetHint("Exibir as notas inconsistentes na tela principal");
  b_detalhe->SetVisible(false);
  b_imprime->SetVisible(false);

  Q_DocumentosInconsistentes =
      Own<data::TQuery>(this, "Q_DocumentosInconsistentes", "TQuery", &Database1());
  Q_DocumentosInconsistentes->SetSQLText(
      "SELECT X.* FROM (\n"
      "SELECT NF.MODELO, N.ESPECIE, N.SERIE, N.NOTA_SAIDA NUMERO_DOCUMENTO,\n"
      "       N.SEQUENCIAL_ROMANEIO,\n"
      "       SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
      "       ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) MODO,\n"
      "       CASE WHEN P.REENTREGA = 1 THEN 'Sim' ELSE 'Não' END REENTREGA,\n"
      "       N.CODIGO_CLIENTE CODIGO_ENTIDADE_DEST, C.RAZAO_SOCIAL NOME_DEST, N.DATA_EMISSAO,\n"
      "       COUNT(*) OVER () NOTAS_FISCAIS,\n"
      "       SUM(CASE WHEN N.SITUACAO IN ('C', 'R', 'I') THEN 1\n"
      "                WHEN N.SITUACAO = 'G' AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 0\n"
      "                THEN 1 ELSE 0 END) OVER () NOTAS_IMPRESSAS,\n"
      "       MIN(TRUNC(R.DATA)) OVER () MENOR_DATA, MAX(TRUNC(R.DATA)) OVER () MAIOR_DATA\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
      "  LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
      "  LEFT JOIN ZELTA_VEN.PEDIDO P\n"
      "    ON P.SEQUENCIAL_PEDIDO = NVL(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO)\n"
      "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      " WHERE N.ORIGEM = 'A' AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   /*CRITERIO-DATA-SAIDA(I)*/ AND TRUNC(N.DATA_SAIDA) = :DATA_FATURAMENTO"
      " /*CRITERIO-DATA-SAIDA(F)*/\n"
      "   /*CRITERIO-CONTINGENCIA-ANTERIORES(I)*/ AND TRUNC(N.DATA_SAIDA) < :DATA_FATURAMENTO"
      " /*CRITERIO-CONTINGENCIA-ANTERIORES(F)*/\n"
      "   /*CRITERIO-EMISSAO-NORMAL(I)*/ AND NF.FORMA_EMISSAO = 1"
      " /*CRITERIO-EMISSAO-NORMAL(F)*/\n"
      "   /*CRITERIO-EMISSAO-CONTINGENCIA(I)*/ AND NF.FORMA_EMISSAO IN (2, 3, 4, 5)"
      " /*CRITERIO-EMISSAO-CONTINGENCIA(F)*/\n"
      "   /*CRITERIO-FATURADO(I)*/ AND P.SITUACAO = 'F' /*CRITERIO-FATURADO(F)*/\n"
      "   /*CRITERIO-AUTORIZADO(I)*/ AND NF.SITUACAO = 'A' /*CRITERIO-AUTORIZADO(F)*/\n"
      "   /*CRITERIO-DIGITACAO(I)*/ AND NF.SITUACAO = 'D' /*CRITERIO-DIGITACAO(F)*/\n"
      "   /*CRITERIO-PROCESSAMENTO(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-PROCESSAMENTO(F)*/\n"
      "   /*CRITERIO-CONTINGENCIA(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-CONTINGENCIA(F)*/\n"
      "   /*CRITERIO-DENEGADO(I)*/ AND NF.SITUACAO = 'G' /*CRITERIO-DENEGADO(F)*/\n"
      "   /*CRITERIO-CANCELADA(I)*/ AND NF.SITUACAO = 'C' /*CRITERIO-CANCELADA(F)*/\n"
      ") X WHERE 1 = 1\n"
      "   /*CRITERIO-FATURADO-02(I)*/ AND X.NOTAS_IMPRESSAS < X.NOTAS_FISCAIS"
      " /*CRITERIO-FATURADO-02(F)*/\n"
      " ORDER BY X.NUMERO_DOCUMENTO");
  DS_DocumentosInconsistentes =
      Own<data::TDataSource>(this, "DS_DocumentosInconsistentes", "TDataSource");
  DS_DocumentosInconsistentes->SetDataSet(Q_DocumentosInconsistentes);
  TGradeConsulta g = MontaGradeConsulta(this, DS_DocumentosInconsistentes, "cxGrid1",
                                        "cxGrid1DBTableView1", kColunas);
  cxGrid1 = g.grade;
  cxGrid1DBTableView1 = g.visao;
}

void TF_DocumentosInconsistentes::B_LocalizaClick(TObject* Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  data::TQuery& q = *Q_DocumentosInconsistentes;
  LimpaClausulaIn(99);
  q.DisableControls();
  try {
    for (q.First(); !q.Eof(); q.Next())
      InsereClausulaIn(
          99,
          rtl::Variant(static_cast<long long>(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger())));
    q.First();
  } catch (...) {
    q.EnableControls();
    throw;
  }
  q.EnableControls();
  rtl::Variant menor = q.FieldByName("MENOR_DATA")->Value();
  rtl::Variant maior = q.FieldByName("MAIOR_DATA")->Value();
  if (Romaneios) Romaneios->ExibeRomaneiosDoPainel(menor, maior);
  Close();
}
