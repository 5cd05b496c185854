// The page " Título a Receber Compensados ": the receivables offset against the note, with what
// the settlement of each offset received.
#include <string>

#include "frame/forms/ControlesJanela.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

using namespace vcl;

namespace {

// The net amounts of the receipts the offset's settlement transaction made on the receivable,
// each receipt once (two receipts of one amount both count).
constexpr const char* kCompensado =
    "NVL((SELECT SUM(RF.VALOR_LIQUIDO) FROM ZELTA_FIN.RECEBIMENTO_FATURA RF\n"
    "      WHERE RF.SEQUENCIAL_TITULO_RECEBER = C.SEQUENCIAL_TITULO_RECEBER\n"
    "        AND RF.SEQUENCIAL_RECEBIMENTO_FATURA IN\n"
    "            (SELECT TP.SEQUENCIAL_RECEBIMENTO_FATURA FROM ZELTA_FIN.TRANSACAO_RECEBER_PAGAR "
    "TP\n"
    "              WHERE TP.ID_TRANSACAO = C.ID_TRANSACAO_LIQUIDACAO)), 0)";

std::string SqlCompensados() {
  return std::string(
             "SELECT DISTINCT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO,\n"
             "       T.DATA_VENCIMENTO, T.VALOR, T.MORA_DIARIA, T.MULTA, I.CIFRA,\n"
             "       ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)"
             " VALOR_ABERTO,\n       ") +
         kCompensado +
         " VALOR_COMPENSADO\n"
         "  FROM ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO C\n"
         "  JOIN ZELTA_FIN.TITULO_RECEBER T\n"
         "    ON T.SEQUENCIAL_TITULO_RECEBER = C.SEQUENCIAL_TITULO_RECEBER\n"
         "  LEFT JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
         " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
         " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER";
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::MontaCompensacao() {
  Q_Titulo_Compensacao->SetSQLText(SqlCompensados());
  Q_Titulo_Compensacao->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  Q_Titulo_Compensacao->AfterOpen = [this](data::TDataSet& d) {
    Q_Titulo_CompensacaoAfterOpen(&d);
  };
  TcxGridDBTableView* v = viewTituloCompensacao;
  while (v->ColumnCount() > 0) v->Columns(0)->Free();
  struct TColuna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  for (const TColuna& c : {TColuna{"DATA_VENCIMENTO", "Vencimento", 80},
                           {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70},
                           {"NUMERO_TITULO", "Título", 90},
                           {"VALOR_ABERTO", "Valor Aberto", 100},
                           {"VALOR", "Valor", 100},
                           {"MORA_DIARIA", "Mora Diária", 80},
                           {"MULTA", "Multa", 80},
                           {"CIFRA", "Moeda", 50},
                           {"VALOR_COMPENSADO", "Valor Compensado", 110}}) {
    TcxGridDBColumn* col = controles::Coluna(v, c.campo, c.titulo, c.largura);
    if (std::string(c.campo) != "CIFRA" && std::string(c.campo) != "DATA_VENCIMENTO" &&
        std::string(c.campo) != "NUMERO_TITULO")
      col->Alignment = taRightJustify;
  }
  for (const char* campo : {"VALOR_ABERTO", "VALOR", "VALOR_COMPENSADO"})
    v->AddFooterSummary(v->GetColumnByFieldName(campo), skSum, ",0.00");
  grdTituloCompensacao->SetPopupMenu(PopupMenu2);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_CompensacaoAfterOpen(data::TDataSet* DataSet) {
  for (const char* campo : {"VALOR", "VALOR_ABERTO", "MULTA", "MORA_DIARIA", "VALOR_COMPENSADO"})
    if (data::TField* f = DataSet->FindField(campo)) f->SetDisplayFormat(",0.00");
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreCompensacao() {
  if (!tbsTituloReceber->TabVisible()) return;
  ReabreDaNota(*Q_Titulo_Compensacao);
}
