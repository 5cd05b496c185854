#include "freight/U_ManifestoCargaDetalhe.h"

#include <string>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "freight/FretesCTRC.h"
#include "freight/ManifestoCarga.h"
#include "freight/U_ManifestoCarga.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kSqlItens =
    "SELECT I.ID_ITEM_MANIFESTO_CARGA, I.SEQUENCIAL_NOTA_SAIDA, I.VALOR_NOTA,\n"
    "       I.ID_MANIFESTO_CARGA, N.NOTA_SAIDA, C.RAZAO_SOCIAL\n"
    "  FROM ZELTA_PEC.ITEM_MANIFESTO_CARGA I\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    " WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA\n"
    " ORDER BY N.NOTA_SAIDA";

constexpr const char* kSqlPesquisaFretes =
    "SELECT FR.ID_FRETE_CTRC \"Chave\", FR.NUMERO_CTRC \"Número\", FR.DATA_EMISSAO \"Data "
    "Emissão\",\n"
    "       R.NOME \"Remetente\", D.NOME \"Destinatário\", FR.PESO_FRETE \"Peso Frete\",\n"
    "       FR.VALOR_TOTAL \"Valor Total\",\n"
    "       DECODE(FR.QUEMPAGA, 0, 'Pago', 'A Pagar') \"Situção\"\n"
    "  FROM ZELTA_PEC.FRETE_CTRC FR\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE R ON R.ID_ENTIDADE = FR.ID_ENTIDADE_REMETENTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = FR.ID_ENTIDADE_DESTINATARIO\n"
    " ORDER BY FR.DATA_EMISSAO DESC, FR.NUMERO_CTRC DESC";

std::string Junta(const std::vector<std::string>& v) {
  std::string r;
  for (const std::string& s : v) r += (r.empty() ? "" : ", ") + s;
  return r;
}

}  // namespace

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TF_ManifestoCarga* lista)
    : TF_DetailGrid2(lista), Lista(lista) {
  SetName("F_ManifestoCargaDetalhe");
  SetCaption("Manifesto Carga Detalhe");
  SetPosition(poScreenCenter);
  SetClientWidth(640);
  SetClientHeight(460);
  data::TDataSource* ds = lista->DS_ManifestoCarga;
  auto* topo = new TPanel(this);
  topo->SetName("Panel1");
  topo->SetParent(this);
  topo->SetAlign(alTop);
  topo->SetHeight(150);
  topo->SetBevelOuter(bvNone);
  topo->SetCaption("");
  controles::Rotulo(this, topo, "Número Manifesto", 10, 8, 120);
  DBEdit1 = controles::Ligado<TDBEdit>(this, topo, "DBEdit1", ds, "NUMERO_MANIFESTO", 10, 24, 110);
  controles::Rotulo(this, topo, "Data Emissão", 136, 8, 100);
  AdrockDBDateTimeEdit1 = controles::Ligado<TcxDBDateEdit>(this, topo, "AdrockDBDateTimeEdit1", ds,
                                                           "DATA_EMISSAO", 136, 24, 110);
  controles::Rotulo(this, topo, "Frete CTRC", 262, 8, 100);
  DBNumEdit2 =
      controles::Ligado<TDBEdit>(this, topo, "DBNumEdit2", ds, "NUMERO_CTRC", 262, 24, 100);
  SpeedButton1 = controles::Pesquisa(this, topo, "SpeedButton1", 364, 24);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton2", "Notas (F8)",
                                     "Adiciona as notas fiscais do frete");
  SpeedButton2->SetLeft(B_Sair->Left());
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  DBNumEdit2->OnExit = [this](TObject* s) { DBNumEdit2Exit(s); };
  DBNumEdit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton1->Click();
  };
  controles::Rotulo(this, topo, "Observação", 10, 54, 100);
  DBMemo1 = controles::Ligado<TDBMemo>(this, topo, "DBMemo1", ds, "OBSERVACAO", 10, 70, 620, 70);
  DBMemo1->SetCharCase(ecUpperCase);

  Q_ManifestoCargaItem = Own<data::TQuery>(this, "Q_ManifestoCargaItem", "TQuery", &Database1());
  Q_ManifestoCargaItem->SetSQLText(kSqlItens);
  upd_ManifestoCargaItem = Own<data::TUpdateSQL>(this, "upd_ManifestoCargaItem", "TUpdateSQL");
  upd_ManifestoCargaItem->DeleteSQL().SetText(
      "DELETE FROM ZELTA_PEC.ITEM_MANIFESTO_CARGA"
      " WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA");
  Q_ManifestoCargaItem->SetCachedUpdates(true);
  Q_ManifestoCargaItem->SetUpdateObject(upd_ManifestoCargaItem);
  Q_ManifestoCargaItem->AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("VALOR_NOTA")->SetDisplayFormat(",0.00");
  };
  DS_ManifestoCargaItem = Own<data::TDataSource>(this, "DS_ManifestoCargaItem", "TDataSource");
  DS_ManifestoCargaItem->SetDataSet(Q_ManifestoCargaItem);
  auto* faixa = new TPanel(this);
  faixa->SetName("Panel2");
  faixa->SetParent(this);
  faixa->SetAlign(alTop);
  faixa->SetHeight(30);
  faixa->SetBevelOuter(bvNone);
  faixa->SetCaption("");
  b_Exclui = new TSpeedButton(this);
  b_Exclui->SetName("b_Exclui");
  b_Exclui->SetParent(faixa);
  b_Exclui->SetCaption("&Exclui");
  b_Exclui->SetHint("Exclui Registro");
  b_Exclui->SetShowHint(true);
  b_Exclui->SetBounds(10, 3, 80, 24);
  b_Exclui->OnClick = [this](TObject* s) { b_ExcluiClick(s); };
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_ManifestoCargaItem);
  DBGrid1->AddColumn("NOTA_SAIDA", "Nota Fiscal", 100);
  DBGrid1->AddColumn("VALOR_NOTA", "Valor Total", 110);
  DBGrid1->AddColumn("RAZAO_SOCIAL", "Cliente", 380);

  OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F8) SpeedButton2->Click();
  };
  SetKeyPreview(true);
  // A new manifest takes its number here, inside the save's transaction and under the series'
  // lock: two clerks saving at once get two numbers. A deleted manifest takes its items along.
  OnCommit = [this](bool excluindo) {
    const rtl::Variant id = Manifesto().FieldByName("ID_MANIFESTO_CARGA")->Value();
    if (excluindo) {
      ExecutaComando("DELETE FROM ZELTA_PEC.ITEM_MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :ID",
                     {{"ID", id}});
      return;
    }
    if (!novo_) return;
    const std::int64_t numero = TomaNumeroManifesto(Database1());
    ExecutaComando(
        "UPDATE ZELTA_PEC.MANIFESTO_CARGA SET NUMERO_MANIFESTO = :N"
        " WHERE ID_MANIFESTO_CARGA = :ID",
        {{"N", rtl::Variant(static_cast<long long>(numero))}, {"ID", id}});
    numeroTomado_ = numero;
  };
}

data::TQuery& TF_ManifestoCargaDetalhe::Manifesto() const {
  return *Lista->Q_ManifestoCarga;
}

void TF_ManifestoCargaDetalhe::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  data::TQuery& m = Manifesto();
  novo_ = m.State() == data::dsInsert;
  // The number shown is a proposal; the save takes the number itself.
  if (novo_)
    m.FieldByName("NUMERO_MANIFESTO")
        ->SetValue(rtl::Variant(static_cast<long long>(ProximoNumeroManifesto(Database1()))));
  DBEdit1->SetReadOnly(novo_);
  ReabreItens();
  if (m.FieldByName("DATA_EMISSAO")->IsNull()) m.FieldByName("DATA_EMISSAO")->SetValue(rtl::Date());
}

void TF_ManifestoCargaDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  Lista->Atualizar();
}

void TF_ManifestoCargaDetalhe::ReabreItens() {
  Q_ManifestoCargaItem->Close();
  Q_ManifestoCargaItem->ParamByName("ID_MANIFESTO_CARGA")
      ->SetValue(Manifesto().FieldByName("ID_MANIFESTO_CARGA")->Value());
  Q_ManifestoCargaItem->Open();
}

void TF_ManifestoCargaDetalhe::LeFrete() {
  data::TQuery& m = Manifesto();
  const rtl::Variant numero = m.FieldByName("NUMERO_CTRC")->Value();
  notas_.clear();
  rtl::Variant id(0);
  if (!TextoDe(numero).empty()) {
    // Bill numbers repeat across companies: the manifest's company's bill first, the newest.
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT NOTAS_MANIFESTO, ID_FRETE_CTRC FROM ZELTA_PEC.FRETE_CTRC"
        " WHERE NUMERO_CTRC = :N"
        " ORDER BY DECODE(CODIGO_EMPRESA, :E, 0, 1), DECODE(ID_FRETE_CTRC, :ATUAL, 0, 1),"
        " ID_FRETE_CTRC DESC");
    q.ParamByName("N")->SetValue(rtl::Variant(NumeroDe(numero)));
    q.ParamByName("E")->SetValue(Lista->DBLookupComboBox1->KeyValue());
    q.ParamByName("ATUAL")->SetValue(m.FieldByName("ID_FRETE_CTRC")->Value());
    q.Open();
    if (!q.IsEmpty()) {
      notas_ = TextoDe(q.FieldByName("NOTAS_MANIFESTO")->Value());
      id = q.FieldByName("ID_FRETE_CTRC")->Value();
    }
  }
  if (m.State() == data::dsInsert || m.State() == data::dsEdit)
    m.FieldByName("ID_FRETE_CTRC")->SetValue(id);
}

void TF_ManifestoCargaDetalhe::DBNumEdit2Exit(TObject*) {
  LeFrete();
}

void TF_ManifestoCargaDetalhe::SpeedButton1Click(TObject*) {
  const rtl::Variant v = PesquisaGlobal2(this, kSqlPesquisaFretes, 2, 2, 3);  // "Finalizado"
  if (v.IsNull()) return;
  data::TQuery& m = Manifesto();
  if (m.State() == data::dsInsert || m.State() == data::dsEdit) {
    m.FieldByName("NUMERO_CTRC")->SetValue(v);
    LeFrete();
  }
}

void TF_ManifestoCargaDetalhe::SpeedButton2Click(TObject*) {
  data::TQuery& m = Manifesto();
  numeroTomado_ = 0;
  Grava();
  Altera();
  if (numeroTomado_ > 0) {
    m.FieldByName("NUMERO_MANIFESTO")
        ->SetValue(rtl::Variant(static_cast<long long>(numeroTomado_)));
    novo_ = false;
    DBEdit1->SetReadOnly(false);
  }
  LeFrete();
  if (NumerosNotas(notas_).empty()) {
    MessageDlg("Nenhuma Nota Fiscal Encontrada para o Frete Informado!", mtInformation, {mbOK});
    return;
  }
  const rtl::Variant id = m.FieldByName("ID_MANIFESTO_CARGA")->Value();
  if (TextoDe(ValorConsulta("SELECT SITUACAO FROM ZELTA_PEC.MANIFESTO_CARGA"
                            " WHERE ID_MANIFESTO_CARGA = :ID",
                            {{"ID", id}})) == "G") {
    const TNotasManifesto r = AdicionaNotasManifesto(Database1(), id, notas_);
    std::string aviso;
    if (!r.ambiguas.empty())
      aviso += "Notas fiscais de mais de uma empresa ou série com o mesmo número, não incluídas: " +
               Junta(r.ambiguas) + ".";
    if (!r.ausentes.empty())
      aviso += std::string(aviso.empty() ? "" : "\r") +
               "Notas fiscais não encontradas: " + Junta(r.ausentes) + ".";
    if (!aviso.empty()) MessageDlg(aviso, mtWarning, {mbOK});
  }
  ReabreItens();
}

void TF_ManifestoCargaDetalhe::b_ExcluiClick(TObject*) {
  if (Q_ManifestoCargaItem->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  data::TDatabase& db = Database1();
  db.StartTransaction();
  try {
    Q_ManifestoCargaItem->Delete();
    Q_ManifestoCargaItem->ApplyUpdates();
    db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    Q_ManifestoCargaItem->CancelUpdates();
    throw;
  }
  Q_ManifestoCargaItem->CommitUpdates();
}
