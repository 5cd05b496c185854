#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include <string>
#include <vector>

#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

// What a title's note due dates use of it.
constexpr const char* kUsado =
    "NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
    " WHERE V.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR), 0)";
constexpr const char* kRessarcido =
    "NVL(ZELTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR),"
    " 0)";

// The supplier's and company's advance and contract titles with an open balance: suppliers of
// the CNPJ, of its head office and of the head office's branches; the company, its head offices
// and their branches.
std::string SqlAdiantamentos() {
  const std::string usado = kUsado, ressarcido = kRessarcido;
  return "SELECT X.* FROM (\n"
         "SELECT P.CODIGO_EMPRESA, P.SEQUENCIAL_TITULO_PAGAR, P.DATA_EMISSAO, P.NUMERO_TITULO,\n"
         "       P.DATA_VENCIMENTO, P.VALOR,\n"
         "       P.VALOR - (" +
         usado +
         "\n         + NVL(ZELTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO("
         "P.SEQUENCIAL_TITULO_PAGAR), 0)\n         + " +
         ressarcido +
         ") VALOR_ABERTO,\n"
         "       NVL((SELECT SUM(ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO("
         "R.SEQUENCIAL_TITULO_RECEBER))\n"
         "              FROM ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO R\n"
         "             WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR), 0)"
         " RESSARCIMENTO_ABERTO,\n"
         "       P.DATA_BAIXA,\n"
         "       DECODE(P.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento',"
         " 'D', 'Diversos', 'P', 'Previsões') DESCRICAO_ORIGEM,\n"
         "       P.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
         "       CASE WHEN A.ANO_ORDEM_COMPRA IS NOT NULL AND A.NUMERO_ORDEM_COMPRA IS NOT NULL\n"
         "            THEN A.ANO_ORDEM_COMPRA || '/' || A.NUMERO_ORDEM_COMPRA END OC,\n"
         "       A.ANO_ORDEM_COMPRA, A.NUMERO_ORDEM_COMPRA\n"
         "  FROM ZELTA_FIN.TITULO_PAGAR P\n"
         "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR\n"
         "  LEFT JOIN ZELTA_FIN.ADIANTAMENTO_FORNECEDOR A\n"
         "    ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
         " WHERE P.ORIGEM IN ('A', 'T')\n"
         "   AND (F.CGC = :CGC_FORNECEDOR\n"
         "        OR F.CGC_MATRIZ IN (SELECT G.CGC_MATRIZ FROM ZELTA_MAT.FORNECEDOR G\n"
         "                             WHERE G.CGC = :CGC_FORNECEDOR)\n"
         "        OR F.CGC IN (SELECT G.CGC_MATRIZ FROM ZELTA_MAT.FORNECEDOR G\n"
         "                      WHERE G.CGC = :CGC_FORNECEDOR)\n"
         "        OR F.CGC_MATRIZ = :CGC_FORNECEDOR)\n"
         "   AND (P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "        OR P.CODIGO_EMPRESA IN (SELECT H.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL H\n"
         "                                 WHERE H.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
         "        OR P.CODIGO_EMPRESA IN (SELECT B.CODIGO_EMPRESA_FILIAL FROM ZELTA_FIS.FILIAL B\n"
         "                                 WHERE B.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "                                    OR B.CODIGO_EMPRESA IN\n"
         "                                       (SELECT H.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL H\n"
         "                                         WHERE H.CODIGO_EMPRESA_FILIAL ="
         " :CODIGO_EMPRESA)))\n"
         "   AND ((NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
         "                      WHERE V.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR)\n"
         "         AND P.SEQUENCIAL_NOTA_ENTRADA IS NULL)\n"
         "        OR P.VALOR > " +
         usado + " + " + ressarcido +
         ")\n"
         ") X\n"
         " WHERE X.VALOR_ABERTO > 0\n"
         "/* Clausula ORDER BY */\n"
         " ORDER BY CASE WHEN X.ANO_ORDEM_COMPRA IS NULL THEN 1 ELSE 0 END, X.ANO_ORDEM_COMPRA,\n"
         "          CASE WHEN X.NUMERO_ORDEM_COMPRA IS NULL THEN 1 ELSE 0 END,"
         " X.NUMERO_ORDEM_COMPRA, X.SEQUENCIAL_TITULO_PAGAR";
}

// Attaches a liquidated title to the note; a title reopened by another clerk meanwhile is left.
constexpr const char* kSqlAnexa =
    "UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND DATA_BAIXA IS NOT NULL";

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

TDBGrid* GradeAdiantamentos(TForm* dono, data::TDataSource* ds) {
  auto* g = new TDBGrid(dono);
  g->SetName("DBGrid1");
  g->SetParent(dono);
  g->SetAlign(alClient);
  g->SetReadOnly(true);
  g->SetOptions(g->Options() | dgRowSelect | dgMultiSelect | dgAlwaysShowSelection);
  g->SetDataSource(ds);
  struct TColuna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  for (const TColuna& c : {TColuna{"CODIGO_EMPRESA", "Empresa", 60},
                           {"DATA_EMISSAO", "Data Emissão", 90},
                           {"NUMERO_TITULO", "Número Título", 104},
                           {"OC", "Ordem Compra", 100},
                           {"DESCRICAO_ORIGEM", "Origem", 92},
                           {"DATA_VENCIMENTO", "Vencimento", 82},
                           {"VALOR", "Valor Título", 88},
                           {"VALOR_ABERTO", "Valor Aberto", 88},
                           {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", 168},
                           {"DATA_BAIXA", "Data Liquidação", 104},
                           {"CODIGO_FORNECEDOR", "Fornecedor", 74},
                           {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social", 262}})
    g->AddColumn(c.campo, c.titulo, c.largura);
  return g;
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(
    TComponent* AOwner, TF_Nota_Entrada_Detalhe_Novo* detalhe)
    : TF_Single_Form(AOwner), detalhe_(detalhe) {
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento");
  SetCaption("Titulo Adiantamento");
  SetClientWidth(kLarguraAdiantamentos);
  SetClientHeight(400);
  SetPosition(poScreenCenter);

  SpeedButton1 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton1", "Adiciona no Vencimento",
                                     "Adiciona os títulos selecionados nos vencimentos da nota");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  Q_Titulo_Adiantamento = Own<data::TQuery>(this, "Q_Titulo_Adiantamento", "TQuery", &Database1());
  Q_Titulo_Adiantamento->SetSQLText(SqlAdiantamentos());
  Q_Titulo_Adiantamento->ParamByName("CGC_FORNECEDOR")->SetDataType(data::ftString);
  Q_Titulo_Adiantamento->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  Q_Titulo_Adiantamento->AfterOpen = [this](data::TDataSet& d) {
    Q_Titulo_AdiantamentoAfterOpen(&d);
  };
  DS_Titulo_Adiantamento = Own<data::TDataSource>(this, "DS_Titulo_Adiantamento", "TDataSource");
  DS_Titulo_Adiantamento->SetDataSet(Q_Titulo_Adiantamento);

  DBGrid1 = GradeAdiantamentos(this, DS_Titulo_Adiantamento);
  DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() =
    default;

bool TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::AbreTitulos(const std::string& cgcFornecedor,
                                                              const rtl::Variant& codigoEmpresa) {
  data::TQuery& q = *Q_Titulo_Adiantamento;
  q.Close();
  q.ParamByName("CGC_FORNECEDOR")->SetAsString(cgcFornecedor);
  q.ParamByName("CODIGO_EMPRESA")->SetValue(codigoEmpresa);
  q.Open();
  return !q.IsEmpty();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  data::TQuery& q = *Q_Titulo_Adiantamento;
  TColumn* oc = nullptr;
  for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
    if (DBGrid1->Columns(i)->FieldName == "OC") oc = DBGrid1->Columns(i);
  if (!oc || !q.Active()) return;
  // The purchase-order column only when some title has an order.
  bool comOrdem = false;
  for (q.First(); !q.Eof() && !comOrdem; q.Next())
    comOrdem = !rtl::Trim(Texto(q.FieldByName("OC")->Value())).empty();
  oc->Visible = comOrdem;
  DBGrid1->ColumnsChanged();
  q.First();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Q_Titulo_AdiantamentoAfterOpen(
    data::TDataSet* DataSet) {
  for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
    if (data::TField* f = DataSet->FindField(campo)) f->SetDisplayFormat(",0.00");
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::DBGrid1TitleClick(TColumn* Column) {
  OrdenaGrid(Column);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click(TObject*) {
  data::TQuery& q = *Q_Titulo_Adiantamento;
  if (!q.Active() || DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, {mbOK});
    DBGrid1->SetFocus();
    return;
  }
  const double nota = detalhe_->SequencialNota();
  // The marked rows in the list's order; each attachment stands on its own.
  std::vector<std::pair<rtl::Variant, rtl::Variant>> marcados;  // title, liquidation
  std::vector<std::string> numeros;
  for (q.First(); !q.Eof(); q.Next()) {
    if (!DBGrid1->SelectedRows().Find(q.GetBookmark())) continue;
    marcados.emplace_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                          q.FieldByName("DATA_BAIXA")->Value());
    numeros.push_back(Texto(q.FieldByName("NUMERO_TITULO")->Value()));
  }
  for (size_t i = 0; i < marcados.size(); ++i) {
    if (marcados[i].second.IsNull()) {
      MessageDlg("O adiantamento não está liquidado! Efetue a liquidação deste título (" +
                     numeros[i] + ") para poder inclui-lo nos Vencimentos desta Nota!",
                 mtError, {mbOK});
      return;
    }
    data::EmPasso(Database1(), [&] {
      data::TQuery u(&Database1());
      u.SetSQLText(kSqlAnexa);
      u.ParamByName("NOTA")->SetAsFloat(nota);
      u.ParamByName("TITULO")->SetValue(marcados[i].first);
      u.ExecSQL();
    });
  }
  data::TDataSet& n = *detalhe_->MainTable;
  AbreTitulos(Texto(n.FieldByName("CGC_FORNECEDOR")->Value()),
              n.FieldByName("CODIGO_EMPRESA")->Value());
  DBGrid1->SelectedRows().Clear();
  if (detalhe_->Q_Titulo_Pagar->Active()) {
    detalhe_->Q_Titulo_Pagar->Close();
    detalhe_->Q_Titulo_Pagar->Open();
  }
}
