#include "documents/U_LayoutNotaFiscalDetalhe.h"

#include "documents/ModeloDocumento.h"
#include "documents/U_GeradorRelatorios.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

namespace {

constexpr const char* kPipelines[] = {"RBpp_NotaFiscal", "RBpp_ItemNota",
                                      "RBpp_Imprime_Comprovante_Retencao"};

TLabel* Rotulo(TForm* dono, TWinControl* pai, const std::string& texto, int x, int y) {
  auto* l = new TLabel(dono);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, 70, 16);
  return l;
}

}  // namespace

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TComponent* AOwner,
                                                       data::TDataSource* DS_Lista)
    : TF_DetailGrid5(AOwner) {
  SetName("F_LayoutNotaFiscalDetalhe");
  SetCaption("Detalhes Layout Nota Fiscal");
  SetBorderStyle(bsSingle);
  SetClientWidth(440);
  SetClientHeight(190);
  lblCodigo = Rotulo(this, this, "Código", 12, 52);
  DBText1 = new TDBText(this);
  DBText1->SetName("DBText1");
  DBText1->SetParent(this);
  DBText1->SetBounds(90, 52, 100, 16);
  DBText1->SetDataSource(DS_Lista);
  DBText1->SetDataField("ID_LAYOUT_NOTA_FISCAL");
  lblDescricao = Rotulo(this, this, "Descrição", 12, 82);
  DBEditDescricao = new TDBEdit(this);
  DBEditDescricao->SetName("DBEditDescricao");
  DBEditDescricao->SetParent(this);
  DBEditDescricao->SetBounds(90, 78, 330, 22);
  DBEditDescricao->SetCharCase(ecUpperCase);
  DBEditDescricao->SetDataSource(DS_Lista);
  DBEditDescricao->SetDataField("DESCRICAO");
  GroupBoxLayout = new TGroupBox(this);
  GroupBoxLayout->SetName("GroupBoxLayout");
  GroupBoxLayout->SetParent(this);
  GroupBoxLayout->SetCaption("Layout");
  GroupBoxLayout->SetBounds(12, 112, 408, 64);
  B_AbrirArquivo = new TButton(this);
  B_AbrirArquivo->SetName("B_AbrirArquivo");
  B_AbrirArquivo->SetParent(GroupBoxLayout);
  B_AbrirArquivo->SetCaption("A&brir Arquivo");
  B_AbrirArquivo->SetBounds(12, 24, 120, 28);
  B_AbrirArquivo->OnClick = [this](TObject* s) { B_AbrirArquivoClick(s); };

  auto consulta = [this](const char* nome, const char* fonte, data::TDataSource*& ds) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    ds = Own<data::TDataSource>(this, fonte, "TDataSource");
    ds->SetDataSet(q);
    return q;
  };
  Q_NotaFiscal = consulta("Q_NotaFiscal", "DS_NotaFiscal", DS_NotaFiscal);
  Q_ItemNota = consulta("Q_ItemNota", "DS_ItemNota", DS_ItemNota);
  Q_Imprime_Comprovante_Retencao = consulta(
      "Q_Imprime_Comprovante_Retencao", "DS_Imprime_Comprovante_Retencao",
      DS_Imprime_Comprovante_Retencao);
  Q_Imprime_Comprovante_Retencao->SetSQLText(
      "SELECT C.ID_RELACIONAMENTO_RETENCAO_IVA, C.NUMERO_COMPROVANTE_RETENCAO,\n"
      "       C.DATA_PAGAMENTO_FATURA, F.RAZAO_SOCIAL, F.CGC, TRUNC(C.DATA_CRIACAO) DATA_COMPROVANTE,\n"
      "       ZELTA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(\n"
      "           C.ID_RELACIONAMENTO_RETENCAO_IVA) NUMERO_TITULOS,\n"
      "       C.VALOR_TRANSACAO, C.IVA_INCLUIDO, C.VALOR_TOTAL_TRANSACAO, C.VALOR_RETENCAO5,\n"
      "       C.VALOR_RETENCAO10, C.VALOR_TOTAL_RETENCAO,\n"
      "       ZELTA.EXTENSO_ESPANHOL(C.VALOR_TOTAL_RETENCAO, C.CODIGO_INDICE) VALOR_TOTAL_EXTENSO,\n"
      "       P.ID_LAYOUT_COMPROVANTE_RETENCAO, P.RETENCAO_ALIQUOTA_5, P.RETENCAO_ALIQUOTA_10,\n"
      "       I.CIFRA\n"
      "  FROM ZELTA_FIS.COMPROVANTE_RETENCAO_IVA C\n"
      "  JOIN ZELTA_FIS.PARAMETRO_RETENCAO_IVA P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
      "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = C.CODIGO_INDICE\n"
      " WHERE C.ID_RELACIONAMENTO_RETENCAO_IVA = :ID_RELACIONAMENTO_RETENCAO_IVA");
  ppQ_Reports = Own<data::TQuery>(this, "ppQ_Reports", "TQuery", &Database1());
  ppQ_Reports->SetSQLText(
      "SELECT L.ID_LAYOUT_NOTA_FISCAL, L.DESCRICAO, L.LAYOUT FROM ZELTA_FIS.LAYOUT_NOTA_FISCAL L\n"
      " WHERE L.DESCRICAO = :NOME");
}

void TF_LayoutNotaFiscalDetalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  FirstTabField = DBEditDescricao;
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(TObject*) {
  data::TQuery* lista = MainTable;
  // Checked before the save: a row without a description cannot be saved.
  const std::string descricao =
      lista ? rtl::Trim(lista->FieldByName("DESCRICAO")->AsString()) : std::string();
  if (descricao.empty()) {
    MessageDlg("É necessário preencher o campo Descrição! Por favor, verifique!", mtError,
               {mbOK});
    rtl::Abort();
  }
  if (lista->Editing()) {
    Grava();
    lista->Edit();
  }
  DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::NewReport() {
  CurrentReport = std::make_shared<print::TReport>();
  Layout.clear();
}

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados() {
  for (const char* nome : kPipelines)
    if (TComponent* c = FindComponent(nome)) c->Free();
}

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
  // The invoice queries exactly as the e-document window prints with them.
  TF_eDoc* edoc = vcl::Create<TF_eDoc>(this);
  struct Libera {
    TF_eDoc* e;
    ~Libera() { e->Free(); }
  } libera{edoc};
  for (auto [local, origem] : {std::pair{Q_NotaFiscal, edoc->Q_NotaFiscal},
                               std::pair{Q_ItemNota, edoc->Q_ItemNota}}) {
    local->Close();
    local->SQL().Clear();
    local->SetSQL(origem->SQL());
    for (int i = 0; i < origem->Params().Count() && i < local->Params().Count(); ++i)
      local->Params()[i].SetDataType(origem->Params()[i].DataType());
  }
  for (auto [nome, ds] : {std::pair{kPipelines[0], Q_NotaFiscal},
                          std::pair{kPipelines[1], Q_ItemNota},
                          std::pair{kPipelines[2], Q_Imprime_Comprovante_Retencao}})
    Own<print::TDataSetPipeline>(this, nome, "TppDBPipeline", *ds);
}

void TF_LayoutNotaFiscalDetalhe::LoadReport() {
  NewReport();
  DestroiFonteDados();
  AtualizaQuerysReport();
  const std::string descricao = rtl::Trim(MainTable->FieldByName("DESCRICAO")->AsString());
  ppQ_Reports->Close();
  ppQ_Reports->ParamByName("NOME")->SetAsString(descricao);
  ppQ_Reports->Open();
  if (!ppQ_Reports->IsEmpty()) Layout = modelos::TextoLayout(*ppQ_Reports->FieldByName("LAYOUT"));
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
  LoadReport();
  auto* designer = vcl::Create<TF_GeradorRelatorios>(this);
  F_GeradorRelatorios = designer;
  struct Libera {
    TF_GeradorRelatorios* d;
    ~Libera() {
      if (F_GeradorRelatorios == d) F_GeradorRelatorios = nullptr;
      d->Free();
    }
  } libera{designer};
  designer->Carrega(Layout);
  for (const char* nome : kPipelines)
    if (auto* p = OwnedObject<print::TDataSetPipeline>(FindComponent(nome)))
      designer->Pipelines[nome] = p;
  // The queries open empty for a preview: their parameters name no invoice.
  for (data::TQuery* q : {Q_NotaFiscal, Q_ItemNota, Q_Imprime_Comprovante_Retencao})
    if (!q->Active()) q->Open();
  designer->OnSalva = [this](const std::string& layout) { SalvaLayout(layout); };
  designer->ShowModal();
}

void TF_LayoutNotaFiscalDetalhe::SalvaLayout(const std::string& layout) {
  data::TDatabase& db = Database1();
  // Saved on its own: whatever else the session has pending is not committed with it.
  if (db.InTransaction())
    throw rtl::Exception(
        "Há outra gravação em andamento nesta sessão; conclua-a antes de salvar o layout.");
  if (ppQ_Reports->IsEmpty())
    throw rtl::Exception("O layout \"" + ppQ_Reports->ParamByName("NOME")->AsString() +
                         "\" não está cadastrado.");
  const double id = ppQ_Reports->FieldByName("ID_LAYOUT_NOTA_FISCAL")->AsFloat();
  db.StartTransaction();
  try {
    data::TQuery q(&db);
    q.SetSQLText(
        "UPDATE ZELTA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT"
        " WHERE ID_LAYOUT_NOTA_FISCAL = :ID");
    q.ParamByName("LAYOUT")->SetAsBlob(rtl::Bytes(layout.begin(), layout.end()));
    q.ParamByName("ID")->SetAsFloat(id);
    q.ExecSQL();
    db.Commit();
  } catch (...) {
    db.Rollback();
    throw;
  }
  Layout = layout;
}
