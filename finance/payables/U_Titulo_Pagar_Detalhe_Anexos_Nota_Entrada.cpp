#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "finance/payables/AnexoPagar.h"
#include "finance/payables/ConsultaPagar.h"
#include "frame/DataModuleLibrary.h"

using namespace vcl;

namespace {

// The invoice's own files; those of its payables when it has no due-date rows (cattle
// settlement payments apart); those of the payables its due dates name; those of the payments
// of a cattle settlement that includes it.
constexpr const char* kSqlAnexosNota =
    "SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO, A.DESCRICAO,"
    " A.NOME_ARQUIVO FROM ZELTA_MAT.NOTA_ENTRADA_ANEXOS A WHERE A.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    " UNION ALL"
    " SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, X.ID_TITULO_PAGAR_ANEXOS, X.DESCRICAO,"
    " X.NOME_ARQUIVO FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS X JOIN ZELTA_FIN.TITULO_PAGAR T"
    "   ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA "
    "= :NOTA)"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_PEC.ACERTO_FORMA_PAGAMENTO F"
    "     WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
    " UNION ALL"
    " SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, X.ID_TITULO_PAGAR_ANEXOS, X.DESCRICAO,"
    " X.NOME_ARQUIVO FROM ZELTA_MAT.VENCIMENTOS_NOTA V JOIN ZELTA_FIN.TITULO_PAGAR T"
    "   ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
    "  JOIN ZELTA_FIN.TITULO_PAGAR_ANEXOS X ON X.SEQUENCIAL_TITULO_PAGAR = "
    "T.SEQUENCIAL_TITULO_PAGAR"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    " UNION ALL"
    " SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, X.ID_TITULO_PAGAR_ANEXOS, X.DESCRICAO,"
    " X.NOME_ARQUIVO FROM ZELTA_PEC.ACERTO_NOTA_FISCAL AN JOIN ZELTA_PEC.ACERTO_FORMA_PAGAMENTO F"
    "   ON F.ID_ACERTO = AN.ID_ACERTO"
    "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"
    "  JOIN ZELTA_FIN.TITULO_PAGAR_ANEXOS X ON X.SEQUENCIAL_TITULO_PAGAR = "
    "T.SEQUENCIAL_TITULO_PAGAR"
    " WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :NOTA";

}  // namespace

const char* SqlAnexosNotaEntrada() {
  return kSqlAnexosNota;
}

void AbreAnexoNotaEntrada(const std::string& tipo, const rtl::Variant& idAnexo) {
  auto q =
      ConsultaPagar(tipo == "N" ? "SELECT NOME_ARQUIVO, ARQUIVO FROM ZELTA_MAT.NOTA_ENTRADA_ANEXOS"
                                  " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID"
                                : "SELECT NOME_ARQUIVO, ARQUIVO FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS"
                                  " WHERE ID_TITULO_PAGAR_ANEXOS = :ID",
                    {{"ID", idAnexo}});
  if (q->IsEmpty()) return;
  AbreAnexo(q->Fields()[0]->AsString(),
            q->Fields()[1]->IsNull() ? rtl::Bytes() : q->Fields()[1]->AsBytes());
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(
    TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
  SetCaption("Anexos da Nota de Entrada");
  SetClientWidth(640);
  SetClientHeight(300);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  Q_NotaEntradaAnexos = new data::TQuery(&Database1());
  Q_NotaEntradaAnexos->SetSQLText(kSqlAnexosNota);
  Q_NotaEntradaAnexos->ParamByName("NOTA")->SetDataType(data::ftFloat);
  DS_NotaEntradaAnexos = Own<data::TDataSource>(this, "DS_NotaEntradaAnexos", "TDataSource");
  DS_NotaEntradaAnexos->SetDataSet(Q_NotaEntradaAnexos);
  cxGridAnexos = new TDBGrid(this);
  cxGridAnexos->SetName("cxGridAnexos");
  cxGridAnexos->SetParent(this);
  cxGridAnexos->SetBounds(8, 48, 624, 244);
  cxGridAnexos->SetReadOnly(true);
  cxGridAnexos->SetDataSource(DS_NotaEntradaAnexos);
  for (auto [campo, titulo, largura] : {std::tuple{"ORIGEM", "Origem", 150},
                                        {"DESCRICAO", "Descrição", 260},
                                        {"NOME_ARQUIVO", "Arquivo", 190}})
    cxGridAnexos->AddColumn(campo, titulo, largura);
  cxGridAnexos->OnCellClick = [this](TColumn* c) {
    if (c && c->FieldName == "NOME_ARQUIVO")
      cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(cxGridAnexos);
  };
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() {
  delete Q_NotaEntradaAnexos;
}

bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(const rtl::Variant& nota) {
  Q_NotaEntradaAnexos->Close();
  Q_NotaEntradaAnexos->ParamByName("NOTA")->SetValue(nota);
  Q_NotaEntradaAnexos->Open();
  return !Q_NotaEntradaAnexos->IsEmpty();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(
    TObject*) {
  if (!Q_NotaEntradaAnexos->Active() || Q_NotaEntradaAnexos->IsEmpty()) return;
  AbreAnexoNotaEntrada(Q_NotaEntradaAnexos->FieldByName("TIPO")->AsString(),
                       Q_NotaEntradaAnexos->FieldByName("ID_ANEXO")->Value());
}
