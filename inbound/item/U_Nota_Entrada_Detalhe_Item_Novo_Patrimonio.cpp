// The item's fixed assets: the tab "Patrimônio" with the asset's codes, description,
// category, brand and model, its depreciation, its location (with the history split by cost
// object), complement and the asset it is attached to, and the serial and plate of each unit.
// The assets themselves are made by the item package inside the item's save; the next free
// code is read there under the asset table's lock, so two clerks saving at once never take
// the same one.
#include <algorithm>
#include <string>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using campositem::Escreve;
using campositem::Num;
using campositem::Txt;

namespace {

using controles::Aba;
using controles::Painel;

constexpr const char* kCodigoExiste = "O Código do Bem informado já existe! Por favor verifique";
constexpr const char* kSomaLocalizacao =
    "A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ";
constexpr const char* kProximoCodigo =
    "SELECT DECODE(COUNT(CODIGO_BEM), 0, 1, MAX(CODIGO_BEM) + 1) PROXIMO FROM ZELTA_FIS.BEM";
// The active assets, for the existing asset and the one attached to.
constexpr const char* kPesquisaBens =
    "SELECT DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM ZELTA_FIS.BEM"
    " WHERE DATA_BAIXA IS NULL";
constexpr const char* kPesquisaObjetos =
    "SELECT DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\""
    " FROM ZELTA_GER.OBJETO_CUSTO WHERE ATIVO = 1";

TDBEdit* Editor(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
                const char* campo, const char* titulo, int x, int y, int w) {
  controles::Rotulo(dono, pai, titulo, x, y, std::max(w + 30, 120));
  return controles::Ligado<TDBEdit>(dono, pai, nome, ds, campo, x, y + 15, w);
}
TSpeedButton* Lupa(TForm* dono, TWinControl* pai, const char* nome, TDBEdit* ao_lado) {
  return controles::Pesquisa(dono, pai, nome, ao_lado->Left() + ao_lado->Width() + 2,
                             ao_lado->Top());
}
TLabel* Descricao(TForm* dono, TWinControl* pai, const char* nome, TControl* ao_lado, int w) {
  TLabel* l = controles::Rotulo(dono, pai, nome, "", ao_lado->Left() + ao_lado->Width() + 4,
                                ao_lado->Top() + 3, w);
  TFont f = l->Font();
  f.Color = clNavy;
  l->SetFont(f);
  return l;
}
void Habilita(TControl* c, bool sim) {
  c->SetEnabled(sim);
  if (dynamic_cast<TDBEdit*>(c)) c->SetColor(sim ? clWhite : clMenu);
}
bool Editando(data::TDataSet& d) {
  return d.State() == data::dsEdit || d.State() == data::dsInsert;
}

}  // namespace

// ------------------------------------------------------------------------------ the tab

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaPatrimonio() {
  data::TDataSource* ds = DS_Item;
  TTabSheet* t = TabSheet1;
  PnlPatrimonioPrincipal = Painel(this, t, "PnlPatrimonioPrincipal", 0, 0, 496, 40);
  TWinControl* p = PnlPatrimonioPrincipal;
  DBEdit34 = Editor(this, p, "DBEdit34", ds, "CODIGO_BEM_INICIAL", "Código do Bem", 8, 0, 80);
  DBEdit29 = controles::Ligado<TDBEdit>(this, p, "DBEdit29", ds, "CODIGO_BEM", 8, 15, 80);
  SpeedButton8 = Lupa(this, p, "SpeedButton8", DBEdit29);
  DBEdit21 = Editor(this, p, "DBEdit21", ds, "DESCRICAO_BEM", "Descrição", 124, 0, 364);

  // Category and brand on one row, the brand's model below.
  PnlPatrimonioGeral = Painel(this, t, "PnlPatrimonioGeral", 0, 40, 496, 80);
  p = PnlPatrimonioGeral;
  DBEdit22 = Editor(this, p, "DBEdit22", ds, "ID_CATEGORIA_BEM", "Categoria do Bem", 8, 0, 60);
  SpeedButton3 = Lupa(this, p, "SpeedButton3", DBEdit22);
  DBText7 = Descricao(this, p, "DBText7", SpeedButton3, 160);
  DBEdit25 = Editor(this, p, "DBEdit25", ds, "CODIGO_MARCA_BEM", "Marca", 262, 0, 60);
  B_Marca = Lupa(this, p, "B_Marca", DBEdit25);
  DBText10 = Descricao(this, p, "DBText10", B_Marca, 142);
  DBEdit24 = Editor(this, p, "DBEdit24", ds, "CODIGO_MODELO_BEM", "Modelo", 8, 40, 60);
  SpeedButton4 = Lupa(this, p, "SpeedButton4", DBEdit24);
  DBText9 = Descricao(this, p, "DBText9", SpeedButton4, 300);

  // Kept for the depreciation base; the page "Depreciação" shows it.
  PnlPatrimonioDepreciacao = Painel(this, t, "PnlPatrimonioDepreciacao", 0, 120, 496, 4);
  DBEdit30 = controles::Ligado<TDBEdit>(this, PnlPatrimonioDepreciacao, "DBEdit30", ds,
                                        "VALOR_BASE_DEPRECIACAO_BEM", 0, 0, 10, 4);
  PnlPatrimonioDepreciacao->SetVisible(false);

  pcPatrimonio = new TPageControl(this);
  pcPatrimonio->SetName("pcPatrimonio");
  pcPatrimonio->SetParent(t);
  pcPatrimonio->SetBounds(500, 0, 498, 190);
  tsSeriePlaca = Aba(this, pcPatrimonio, "tsSeriePlaca", "Série e Placa (Registro)");
  TabSheet4 = Aba(this, pcPatrimonio, "TabSheet4", "Depreciação");
  TabSheet5 = Aba(this, pcPatrimonio, "TabSheet5", "Localização");
  tsCiap = Aba(this, pcPatrimonio, "tsCiap", "CIAP");
  TabSheet6 = Aba(this, pcPatrimonio, "TabSheet6", "Complemento");
  TabSheet7 = Aba(this, pcPatrimonio, "TabSheet7", "Agregado");

  // Serial and plate of each unit: the rows come with the assets.
  dbgSeriePlaca = new TDBGrid(this);
  dbgSeriePlaca->SetName("dbgSeriePlaca");
  dbgSeriePlaca->SetParent(tsSeriePlaca);
  dbgSeriePlaca->SetBounds(2, 2, 486, 154);
  dbgSeriePlaca->SetDataSource(DS_SeriePlaca);
  dbgSeriePlaca->AddColumn("SEQ", "Seq", 40)->ReadOnly = true;
  dbgSeriePlaca->AddColumn("CODIGO_BEM", "Código Bem", 90)->ReadOnly = true;
  dbgSeriePlaca->AddColumn("NUMERO_SERIE", "Número de Série", 160);
  dbgSeriePlaca->AddColumn("NUMERO_PLACA_REGISTRO", "Número Placa (Registro)", 170);

  p = TabSheet4;
  controles::Rotulo(this, p, "Valor Base", 8, 10, 90);
  DBText19 = controles::Ligado<TDBText>(this, p, "DBText19", ds, "VALOR_BASE_DEPRECIACAO_BEM", 104,
                                        10, 120, 17);
  controles::Rotulo(this, p, "Taxa Anual", 8, 40, 90);
  DBEdit31 =
      controles::Ligado<TDBEdit>(this, p, "DBEdit31", ds, "TAXA_DEPRECIACAO_BEM", 104, 37, 70);
  controles::Rotulo(this, p, "%", 178, 40, 20);
  controles::Rotulo(this, p, "Vida Útil", 8, 70, 90);
  DBEdit27 = controles::Ligado<TDBEdit>(this, p, "DBEdit27", ds, "VIDA_UTIL_BEM", 104, 67, 70);
  controles::Rotulo(this, p, "ano(s)", 178, 70, 50);
  Label43 = controles::Rotulo(this, p, "Label43", "Acumulada", 8, 100, 90);
  DBEdit32 = controles::Ligado<TDBEdit>(this, p, "DBEdit32", ds, "VALOR_DEPRECIACAO_ACUMULADA", 104,
                                        97, 100);

  // The location: the item's cost objects with how many units stand under each, and the
  // general place of an existing asset.
  PageControl3->SetParent(TabSheet5);
  PageControl3->SetBounds(2, 2, 486, 156);
  TabSheet8 = Aba(this, PageControl3, "TabSheet8", "Geral");
  b_AdicionaHistorico =
      controles::Botao(this, TabSheet9, "b_AdicionaHistorico", "Adiciona", 4, 2, 80);
  b_ExcluiHistorico = controles::Botao(this, TabSheet9, "b_ExcluiHistorico", "Exclui", 88, 2, 80);
  controles::Rotulo(this, TabSheet9, "Quantidade", 300, 7, 80);
  lblTotalObjeto = controles::Rotulo(this, TabSheet9, "lblTotalObjeto", "0", 384, 7, 80);
  cxGrid1 = new TDBGrid(this);
  cxGrid1->SetName("cxGrid1");
  cxGrid1->SetParent(TabSheet9);
  cxGrid1->SetBounds(2, 30, 474, 96);
  cxGrid1->SetDataSource(DS_Localizacao_Bem);
  cxGrid1->AddColumn("CODIGO_OBJETO_CUSTO", "Objeto Custo", 90);
  cxGrid1->AddColumn("DESCRICAO", "Descrição", 250)->ReadOnly = true;
  cxGrid1->AddColumn("QUANTIDADE", "Quantidade", 90);
  PopupMenu4 = new TPopupMenu(this);
  PopupMenu4->SetName("PopupMenu4");
  PopupMenu4->Items()->Add(MenuItem1);
  PopupMenu4->Items()->Add(MenuItem2);
  MenuItem1->OnClick = [this](TObject*) { b_AdicionaHistorico->Click(); };
  MenuItem2->OnClick = [this](TObject*) { b_ExcluiHistorico->Click(); };
  cxGrid1->SetPopupMenu(PopupMenu4);
  // F3 on a row's cost object searches it, as the button beside the general cost object does.
  cxGrid1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    data::TQuery& l = *Q_Localizacao_Bem;
    if (Key != VK_F3 || cxGrid1->ReadOnly() || !cxGrid1->Enabled() ||
        cxGrid1->SelectedField() != l.FindField("CODIGO_OBJETO_CUSTO") || !l.Active() ||
        l.IsEmpty())
      return;
    Key = 0;
    const rtl::Variant v = PesquisaGlobal2(this, kPesquisaObjetos, 2, 1, 1, nullptr);
    if (v.IsNull()) return;
    if (l.State() == data::dsBrowse) l.Edit();
    l.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(v);
  };
  PnlLocalizacaoObjetoGeral = Painel(this, TabSheet8, "PnlLocalizacaoObjetoGeral", 0, 0, 476, 40);
  p = PnlLocalizacaoObjetoGeral;
  DBEdit23 = Editor(this, p, "DBEdit23", ds, "CODIGO_OBJETO_CUSTO_BEM", "Objeto Custo", 4, 0, 70);
  SpeedButton7 = Lupa(this, p, "SpeedButton7", DBEdit23);
  DBText8 = Descricao(this, p, "DBText8", SpeedButton7, 360);
  p = TabSheet8;
  DBEdit28 = Editor(this, p, "DBEdit28", ds, "ID_LOCAL_BEM", "Local", 4, 40, 70);
  SpeedButton5 = Lupa(this, p, "SpeedButton5", DBEdit28);
  DBText11 = Descricao(this, p, "DBText11", SpeedButton5, 130);
  DBEdit33 = Editor(this, p, "DBEdit33", ds, "RESPONSAVEL_BEM", "Responsável", 240, 40, 200);
  SpeedButton6 = Lupa(this, p, "SpeedButton6", DBEdit33);
  controles::Rotulo(this, p, "Observações", 4, 80, 100);
  DBMemo3 =
      controles::Ligado<TDBMemo>(this, p, "DBMemo3", ds, "OBSERVACAO_LOCAL_BEM", 90, 80, 384, 44);

  DBMemo2 =
      controles::Ligado<TDBMemo>(this, TabSheet6, "DBMemo2", ds, "COMPLEMENTO_BEM", 2, 2, 486, 154);
  p = TabSheet7;
  DBEdit35 = Editor(this, p, "DBEdit35", ds, "CODIGO_AGREGADO", "Bem a ser Agregado", 8, 8, 80);
  SpeedButton9 = Lupa(this, p, "SpeedButton9", DBEdit35);
  DBText12 = Descricao(this, p, "DBText12", SpeedButton9, 360);

  // Datasets.
  Q_Bem->SetSQLText(
      "SELECT B.ID_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM,"
      " B.ID_MODELO_BEM, B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL,"
      " B.TAXA_DEPRECIACAO, B.VALOR_DEPRECIACAO_ACUMULADA, B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL,"
      " B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA, M.CODIGO_MARCA_BEM, M.DESCRICAO DESC_MARCA_BEM,"
      " MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM, O.DESCRICAO DESC_OBJETO_CUSTO,"
      " L.DESCRICAO DESC_LOCAL"
      "  FROM ZELTA_FIS.BEM B"
      "  LEFT JOIN ZELTA_FIS.CATEGORIA C ON C.ID_CATEGORIA = B.ID_CATEGORIA"
      "  LEFT JOIN ZELTA_FIS.MARCA_BEM M ON M.ID_MARCA_BEM = B.ID_MARCA_BEM"
      "  LEFT JOIN ZELTA_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = B.ID_MODELO_BEM"
      "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = B.CODIGO_OBJETO_CUSTO"
      "  LEFT JOIN ZELTA_FIS.LOCAL L ON L.ID_LOCAL = B.ID_LOCAL"
      " WHERE B.CODIGO_BEM = :CODIGO_BEM");
  Q_SeriePlaca->SetSQLText(
      "SELECT ROW_NUMBER() OVER (ORDER BY S.ID_ITEM_ENTRADA_BEM) SEQ, S.ID_ITEM_ENTRADA_BEM,"
      " S.SEQUENCIAL_ITEM_ENTRADA, S.ID_BEM, S.NUMERO_SERIE, S.NUMERO_PLACA_REGISTRO, B.CODIGO_BEM"
      "  FROM ZELTA_MAT.ITEM_ENTRADA_BEM S"
      "  LEFT JOIN ZELTA_FIS.BEM B ON B.ID_BEM = S.ID_BEM"
      " WHERE S.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
      " ORDER BY S.ID_ITEM_ENTRADA_BEM");
  Q_SeriePlaca->SetCachedUpdates(true);
  UPD_SeriePlaca = std::make_unique<data::TUpdateSQL>();
  {
    rtl::TStringList mod;
    mod.SetText(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA_BEM SET SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,"
        " ID_BEM = :ID_BEM, NUMERO_SERIE = :NUMERO_SERIE,"
        " NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO"
        " WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM");
    UPD_SeriePlaca->SetModifySQL(mod);
    UPD_SeriePlaca->SetModifyNoRowMessage(
        "O registro do bem foi excluído por outro usuário. Feche e abra o item novamente.");
  }
  Q_SeriePlaca->SetUpdateObject(UPD_SeriePlaca.get());
  Q_SeriePlaca->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_SeriePlaca->BeforeDelete = [](data::TDataSet&) { rtl::Abort(); };
  Q_SeriePlaca->BeforePost = [this](data::TDataSet& d) {
    d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
        ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  };
  Q_SeriePlaca->AfterPost = [this](data::TDataSet& d) {
    data::EmPasso(Banco(), [this, &d] {
      Q_SeriePlaca->ApplyUpdates();
      // The register's asset carries the serial number its unit was given, in the same step.
      if (!d.FieldByName("ID_BEM")->IsNull()) {
        data::TQuery q(&Banco());
        q.SetSQLText("UPDATE ZELTA_FIS.BEM SET NUMERO_SERIE = :SERIE WHERE ID_BEM = :BEM");
        q.ParamByName("SERIE")->SetDataType(data::ftString);
        q.ParamByName("SERIE")->SetValue(d.FieldByName("NUMERO_SERIE")->Value());
        q.ParamByName("BEM")->SetValue(d.FieldByName("ID_BEM")->Value());
        q.ExecSQL();
      }
    });
    Q_SeriePlaca->CommitUpdates();
  };

  Q_Localizacao_Bem->SetSQLText(
      "SELECT L.ID_LOCALIZACAO_BEM, L.SEQUENCIAL_ITEM_ENTRADA, L.CODIGO_OBJETO_CUSTO,"
      " L.QUANTIDADE, O.DESCRICAO"
      "  FROM ZELTA_FIS.LOCALIZACAO_BEM L"
      "  JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO"
      " WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
      " ORDER BY L.ID_LOCALIZACAO_BEM");
  Q_Localizacao_Bem->SetCachedUpdates(true);
  Upd_Localizacao_Bem = std::make_unique<data::TUpdateSQL>();
  {
    rtl::TStringList ins, mod, del;
    ins.SetText(
        "INSERT INTO ZELTA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA,"
        " CODIGO_OBJETO_CUSTO, QUANTIDADE) VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA,"
        " :CODIGO_OBJETO_CUSTO, :QUANTIDADE)");
    mod.SetText(
        "UPDATE ZELTA_FIS.LOCALIZACAO_BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,"
        " QUANTIDADE = :QUANTIDADE WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM");
    del.SetText(
        "DELETE FROM ZELTA_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM");
    Upd_Localizacao_Bem->SetInsertSQL(ins);
    Upd_Localizacao_Bem->SetModifySQL(mod);
    Upd_Localizacao_Bem->SetDeleteSQL(del);
    const char* excluida =
        "A localização foi excluída por outro usuário. Feche e abra o item novamente.";
    Upd_Localizacao_Bem->SetModifyNoRowMessage(excluida);
    Upd_Localizacao_Bem->SetDeleteNoRowMessage(excluida);
  }
  Q_Localizacao_Bem->SetUpdateObject(Upd_Localizacao_Bem.get());
  Q_Localizacao_Bem->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_LOCALIZACAO_BEM")
        ->SetValue(rtl::Variant(ProximoSequencial("ZELTA_FIS.SQ_LOCALIZACAO_BEM")));
    d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
        ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  };
  // A typed cost object shows its description at once.
  Q_Localizacao_Bem->AfterOpen = [this](data::TDataSet& d) {
    d.FieldByName("CODIGO_OBJETO_CUSTO")->OnChange = [this, &d](data::TField& f) {
      if (!Editando(d)) return;
      d.FieldByName("DESCRICAO")
          ->SetValue(ValorConsulta("SELECT DESCRICAO FROM ZELTA_GER.OBJETO_CUSTO"
                                   " WHERE CODIGO_OBJETO_CUSTO = :C AND ATIVO = 1",
                                   {{"C", f.Value()}}));
    };
  };
  auto grava = [this](data::TDataSet&) {
    data::EmPasso(Banco(), [this] { Q_Localizacao_Bem->ApplyUpdates(); });
    Q_Localizacao_Bem->CommitUpdates();
    TotalizaLocalizacaoBem();
  };
  Q_Localizacao_Bem->AfterPost = grava;
  Q_Localizacao_Bem->AfterDelete = grava;

  // Handlers.
  pcPatrimonio->OnChange = [this](TObject* s) { pcPatrimonioChange(s); };
  DBEdit34->OnEnter = [this](TObject* s) { DBEdit34Enter(s); };
  DBEdit34->OnExit = [this](TObject* s) { DBEdit34Exit(s); };
  DBEdit29->OnExit = [this](TObject* s) { DBEdit29Exit(s); };
  DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
  DBEdit31->OnExit = [this](TObject* s) { DBEdit31Exit(s); };
  DBEdit35->OnExit = [this](TObject* s) { DBEdit35Exit(s); };
  DBEdit25->OnExit = [this](TObject*) {
    if (!ItemEditando() || Txt(Item().FieldByName("CODIGO_MARCA_BEM")->Value()).empty()) return;
    Escreve(Item(), "ID_MARCA_BEM",
            BuscaValor("ZELTA_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO_MARCA_BEM",
                       Item().FieldByName("CODIGO_MARCA_BEM")->Value()));
    MostraDescricoesBem();
  };
  DBEdit24->OnExit = [this](TObject*) {
    data::TQuery& item = Item();
    if (!ItemEditando() || Txt(item.FieldByName("CODIGO_MODELO_BEM")->Value()).empty() ||
        item.FieldByName("ID_MARCA_BEM")->IsNull())
      return;
    // The model of the item's brand: the brand's id is bound, not written into the text.
    Escreve(item, "ID_MODELO_BEM",
            ValorConsulta("SELECT ID_MODELO_BEM FROM ZELTA_FIS.MODELO_BEM"
                          " WHERE CODIGO_MODELO_BEM = :C AND ID_MARCA_BEM = :M",
                          {{"C", item.FieldByName("CODIGO_MODELO_BEM")->Value()},
                           {"M", item.FieldByName("ID_MARCA_BEM")->Value()}}));
    MostraDescricoesBem();
  };
  for (TDBEdit* e : {DBEdit23, DBEdit28}) e->OnExit = [this](TObject*) { MostraDescricoesBem(); };
  // The searches: the chosen value into the field, then the field's exit.
  struct Busca {
    TSpeedButton* botao;
    TDBEdit* edit;
    const char* campo;
    int coluna;
    int padrao;
  };
  // The numbers a search narrows by are bound as its parameters.
  auto liga = [this](const Busca& b, std::function<std::string(data::TParams&)> sql) {
    b.botao->OnClick = [this, b, sql](TObject*) {
      if (b.edit->CanFocus()) b.edit->SetFocus();
      data::TParams parametros;
      const std::string texto = sql(parametros);
      const rtl::Variant v = PesquisaGlobal2(this, texto, b.coluna, b.padrao, 1, &parametros);
      if (v.IsNull()) return;
      Escreve(Item(), b.campo, v);
      if (b.edit->OnExit) b.edit->OnExit(b.edit);
    };
    b.edit->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b.botao->Enabled()) b.botao->Click();
    };
  };
  liga({SpeedButton8, DBEdit29, "CODIGO_BEM", 2, 1},
       [](data::TParams&) { return std::string(kPesquisaBens); });
  liga({SpeedButton9, DBEdit35, "CODIGO_AGREGADO", 2, 1},
       [](data::TParams&) { return std::string(kPesquisaBens); });
  liga({SpeedButton3, DBEdit22, "ID_CATEGORIA_BEM", 1, 2}, [](data::TParams&) {
    return std::string(
        "SELECT ID_CATEGORIA \"Categoria\", DESCRICAO \"Descrição\" FROM ZELTA_FIS.CATEGORIA");
  });
  liga({B_Marca, DBEdit25, "CODIGO_MARCA_BEM", 1, 2}, [](data::TParams&) {
    return std::string(
        "SELECT CODIGO_MARCA_BEM \"Código\", DESCRICAO \"Marca\" FROM ZELTA_FIS.MARCA_BEM");
  });
  liga({SpeedButton4, DBEdit24, "CODIGO_MODELO_BEM", 1, 2}, [this](data::TParams& p) {
    p.CreateParam(data::ftFloat, "MARCA", data::ptInput)->SetAsFloat(NumItem("ID_MARCA_BEM"));
    return std::string(
        "SELECT CODIGO_MODELO_BEM \"Código\", DESCRICAO \"Modelo\" FROM ZELTA_FIS.MODELO_BEM"
        " WHERE ID_MARCA_BEM = :MARCA");
  });
  liga({SpeedButton7, DBEdit23, "CODIGO_OBJETO_CUSTO_BEM", 2, 1},
       [](data::TParams&) { return std::string(kPesquisaObjetos); });
  liga({SpeedButton5, DBEdit28, "ID_LOCAL_BEM", 2, 1}, [this](data::TParams& p) {
    const std::string base =
        "SELECT DESCRICAO \"Local\", ID_LOCAL \"Código\" FROM ZELTA_FIS.LOCAL"
        " WHERE CODIGO_OBJETO_CUSTO IS NULL OR ";
    if (DBEdit23->Enabled()) {
      p.CreateParam(data::ftFloat, "OBJETO", data::ptInput)
          ->SetAsFloat(NumItem("CODIGO_OBJETO_CUSTO_BEM"));
      return base + "CODIGO_OBJETO_CUSTO = :OBJETO";
    }
    p.CreateParam(data::ftFloat, "ITEM", data::ptInput)
        ->SetAsFloat(NumItem("SEQUENCIAL_ITEM_ENTRADA"));
    return base +
           "CODIGO_OBJETO_CUSTO IN (SELECT CODIGO_OBJETO_CUSTO FROM ZELTA_FIS.LOCALIZACAO_BEM"
           " WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM)";
  });
  liga({SpeedButton6, DBEdit33, "RESPONSAVEL_BEM", 2, 2}, [](data::TParams&) {
    return std::string(
        "SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\" FROM ZELTA_RH.FUNCIONARIO");
  });
  b_AdicionaHistorico->OnClick = [this](TObject* s) { b_AdicionaHistoricoClick(s); };
  b_ExcluiHistorico->OnClick = [this](TObject* s) { b_ExcluiHistoricoClick(s); };
  MontaCiap();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraDescricoesBem() {
  struct {
    TLabel* rotulo;
    const char* sql;
    const char* campo;
  } const descricoes[] = {
      {DBText7, "SELECT DESCRICAO FROM ZELTA_FIS.CATEGORIA WHERE ID_CATEGORIA = :V",
       "ID_CATEGORIA_BEM"},
      {DBText10, "SELECT DESCRICAO FROM ZELTA_FIS.MARCA_BEM WHERE ID_MARCA_BEM = :V",
       "ID_MARCA_BEM"},
      {DBText9, "SELECT DESCRICAO FROM ZELTA_FIS.MODELO_BEM WHERE ID_MODELO_BEM = :V",
       "ID_MODELO_BEM"},
      {DBText8,
       "SELECT DESCRICAO FROM ZELTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :V AND ATIVO = 1",
       "CODIGO_OBJETO_CUSTO_BEM"},
      {DBText11, "SELECT DESCRICAO FROM ZELTA_FIS.LOCAL WHERE ID_LOCAL = :V", "ID_LOCAL_BEM"},
      {DBText12, "SELECT DESCRICAO FROM ZELTA_FIS.BEM WHERE ID_BEM = :V", "ID_AGREGADO"},
  };
  for (const auto& d : descricoes) {
    const rtl::Variant v = campositem::Valor(Item(), d.campo);
    d.rotulo->SetCaption(v.IsNull() ? std::string() : Txt(ValorConsulta(d.sql, {{"V", v}})));
  }
}

// The show: what the category's operation lets the clerk see and type.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraPatrimonio() {
  if (controle_patrimonial_ != 1) {
    TabSheet1->SetTabVisible(false);
    TabSheet7->SetTabVisible(false);
    TabSheet9->SetTabVisible(false);
    vOperacaoControlePatrimonial_.clear();
    return;
  }
  TabSheet1->SetTabVisible(true);
  excluirCiapNaGravacao_ = false;
  vOperacaoControlePatrimonial_ = vOperacaoControlePatrimonial_.substr(0, 1);
  const std::string& op = vOperacaoControlePatrimonial_;
  if (op == "A" || op == "T") {
    DBEdit34->SetVisible(true);
    DBEdit29->SetVisible(false);
    SpeedButton8->SetVisible(false);
    DBEdit21->SetReadOnly(false);
    DBEdit21->SetColor(clWhite);
    PnlPatrimonioGeral->SetVisible(true);
    TabSheet4->SetTabVisible(true);
    pcPatrimonio->SetActivePage(tsSeriePlaca);
    TabSheet9->SetTabVisible(true);
    PnlLocalizacaoObjetoGeral->SetVisible(false);
    Habilita(DBEdit23, false);
    Habilita(SpeedButton7, false);
    tsSeriePlaca->SetTabVisible(true);
    tsCiap->SetTabVisible(true);
    PnlPatrimonioCiap->SetVisible(true);
    Habilita(DBEdit34, Item().FieldByName("CODIGO_BEM_INICIAL")->IsNull());
    const bool aquisicao = op == "A";
    Label43->SetVisible(!aquisicao);
    DBEdit32->SetVisible(!aquisicao);
    TabSheet7->SetTabVisible(aquisicao && NumItem("QUANTIDADE_CONVERSAO") == 1);
  } else if (op == "R") {
    DBEdit34->SetVisible(false);
    DBEdit29->SetVisible(true);
    SpeedButton8->SetVisible(true);
    DBEdit21->SetReadOnly(true);
    DBEdit21->SetColor(clMenu);
    PnlPatrimonioGeral->SetVisible(false);
    TabSheet4->SetTabVisible(false);
    Label43->SetVisible(true);
    DBEdit32->SetVisible(true);
    pcPatrimonio->SetActivePage(TabSheet6);
    for (TTabSheet* t : {TabSheet7, TabSheet9, tsSeriePlaca, tsCiap}) t->SetTabVisible(false);
    PnlPatrimonioCiap->SetVisible(false);
    PnlLocalizacaoObjetoGeral->SetVisible(true);
    Habilita(DBEdit23, true);
    Habilita(SpeedButton7, true);
    const bool livre = Item().FieldByName("CODIGO_BEM")->IsNull();
    Habilita(DBEdit29, livre);
    Habilita(SpeedButton8, livre);
  }
  if (PnlPatrimonioGeral->Visible()) {
    if (NumItem("CALCULAR_DEPRECIACAO") == 1) {
      TabSheet4->SetTabVisible(true);
      MostraPaginaDepreciacao(Num(
          ValorConsulta("SELECT TAXA_DEPRECIACAO FROM ZELTA_FIS.CATEGORIA WHERE ID_CATEGORIA = :C",
                        {{"C", Item().FieldByName("ID_CATEGORIA_BEM")->Value()}})));
    } else {
      TabSheet4->SetTabVisible(false);
      PnlPatrimonioDepreciacao->SetVisible(false);
    }
    cbGerarCIAP->SetTag(0);
    const TNotifyEvent clique = cbGerarCIAP->OnClick;
    cbGerarCIAP->OnClick = nullptr;
    cbGerarCIAP->SetChecked(NumItem("GERAR_CIAP_BEM") == 1);
    cbGerarCIAP->OnClick = clique;
    cbGerarCIAPClick(cbGerarCIAP);
    cbGerarCIAP->SetTag(1);
  }
  if (TabSheet9->TabVisible()) PageControl3->SetActivePage(TabSheet9);
  AbreLocalizacaoBem();
  if (Item().State() != data::dsInsert) ReabreSeriePlaca(NumItem("SEQUENCIAL_ITEM_ENTRADA"));
  MostraDescricoesBem();
}

// A category rate fixes the depreciation; without one the clerk types it.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraPaginaDepreciacao(double taxa) {
  Habilita(DBEdit27, taxa == 0);
  Habilita(DBEdit31, taxa == 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange(TObject*) {
  if (pcPatrimonio->ActivePage() == tsSeriePlaca) {
    const double item = NumItem("SEQUENCIAL_ITEM_ENTRADA");
    ReabreSeriePlaca(item);
    if (Q_SeriePlaca->IsEmpty() && ItemEditando()) {
      GravaItemSemEventos();
      ReabreSeriePlaca(NumItem("SEQUENCIAL_ITEM_ENTRADA"));
    }
    dbgSeriePlaca->SetReadOnly(LetraSituacao() == 'F');
  } else if (pcPatrimonio->ActivePage() == tsCiap) {
    tsCiapShow();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreSeriePlaca(double sequencialItem) {
  Q_SeriePlaca->Close();
  Q_SeriePlaca->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(sequencialItem);
  Q_SeriePlaca->Open();
}

// --------------------------------------------------------------------- codes and category

double TF_Nota_Entrada_Detalhe_Item_Novo::ProximoCodigoBem() {
  return Num(ValorConsulta(kProximoCodigo));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter(TObject*) {
  if (rtl::Trim(DBEdit34->Text()).empty()) {
    const double proximo = ProximoCodigoBem();
    if (ItemEditando()) Item().FieldByName("CODIGO_BEM_INICIAL")->SetValue(proximo);
  }
  codBemNew = rtl::StrToFloatDef(rtl::Trim(DBEdit34->Text()), 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit(TObject*) {
  codBemNew = rtl::StrToFloatDef(rtl::Trim(DBEdit34->Text()), 0);
  const rtl::Variant empresa = Item().FieldByName("CODIGO_EMPRESA")->IsNull()
                                   ? Nota().FieldByName("CODIGO_EMPRESA")->Value()
                                   : Item().FieldByName("CODIGO_EMPRESA")->Value();
  const double usados = Num(
      ValorConsulta("SELECT COUNT(*) FROM ZELTA_FIS.BEM WHERE CODIGO_BEM = :C"
                    " AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :I AND CODIGO_EMPRESA = :E",
                    {{"C", codBemNew}, {"I", NumItem("SEQUENCIAL_ITEM_ENTRADA")}, {"E", empresa}}));
  if (usados > 0) {
    MessageDlg(kCodigoExiste, mtInformation, {mbOK});
    if (DBEdit34->CanFocus()) DBEdit34->SetFocus();
    return;
  }
  if (codBemOld != codBemNew && Item().State() == data::dsEdit) {
    GravaItemSemEventos();
    ReabreSeriePlaca(NumItem("SEQUENCIAL_ITEM_ENTRADA"));
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit(TObject*) {
  data::TQuery& item = Item();
  if (item.FieldByName("CODIGO_BEM")->IsNull()) return;
  Q_Bem->Close();
  Q_Bem->ParamByName("CODIGO_BEM")->SetValue(item.FieldByName("CODIGO_BEM")->Value());
  Q_Bem->Open();
  if (Q_Bem->IsEmpty() || !ItemEditando()) return;
  static const std::pair<const char*, const char*> copias[] = {
      {"DESCRICAO", "DESCRICAO_BEM"},
      {"ID_BEM", "ID_BEM"},
      {"COMPLEMENTO", "COMPLEMENTO_BEM"},
      {"ID_CATEGORIA", "ID_CATEGORIA_BEM"},
      {"ID_MARCA_BEM", "ID_MARCA_BEM"},
      {"ID_MODELO_BEM", "ID_MODELO_BEM"},
      {"NUMERO_SERIE", "NUMERO_SERIE_BEM"},
      {"VALOR_BASE_DEPRECIACAO", "VALOR_BASE_DEPRECIACAO_BEM"},
      {"VIDA_UTIL", "VIDA_UTIL_BEM"},
      {"TAXA_DEPRECIACAO", "TAXA_DEPRECIACAO_BEM"},
      {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
      {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_BEM"},
      {"ID_LOCAL", "ID_LOCAL_BEM"},
      {"RESPONSAVEL", "RESPONSAVEL_BEM"},
      {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"},
      {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"},
  };
  for (const auto& [de, para] : copias) Escreve(item, para, Q_Bem->FieldByName(de)->Value());
  MostraDescricoesBem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit(TObject*) {
  if (!ItemEditando()) return;
  data::TQuery c(&Banco());
  c.SetSQLText(
      "SELECT CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO, VIDA_UTIL, DESCRICAO"
      "  FROM ZELTA_FIS.CATEGORIA WHERE ID_CATEGORIA = :C");
  c.ParamByName("C")->SetValue(Item().FieldByName("ID_CATEGORIA_BEM")->Value());
  c.Open();
  const rtl::Variant calcula =
      c.IsEmpty() ? rtl::Variant() : c.FieldByName("CALCULAR_DEPRECIACAO")->Value();
  Escreve(Item(), "CALCULAR_DEPRECIACAO", calcula);
  MostraDescricoesBem();
  if (Num(calcula) != 1) {
    TabSheet4->SetTabVisible(false);
    return;
  }
  TabSheet4->SetTabVisible(true);
  const double taxa = Num(c.FieldByName("TAXA_DEPRECIACAO")->Value());
  if (taxa != 0) {
    Escreve(Item(), "TAXA_DEPRECIACAO_BEM", rtl::Variant(taxa));
    Escreve(Item(), "VIDA_UTIL_BEM", rtl::Variant(100 / taxa));
  }
  MostraPaginaDepreciacao(taxa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit(TObject*) {
  if (!ItemEditando()) return;
  const double taxa = NumItem("TAXA_DEPRECIACAO_BEM");
  Escreve(Item(), "VIDA_UTIL_BEM", rtl::Variant(taxa != 0 ? 100 / taxa : 0.0));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit(TObject*) {
  data::TQuery& item = Item();
  if (item.FieldByName("CODIGO_AGREGADO")->IsNull()) {
    if (ItemEditando()) Escreve(item, "ID_AGREGADO", rtl::Variant());
  } else {
    Q_Bem->Close();
    Q_Bem->ParamByName("CODIGO_BEM")->SetValue(item.FieldByName("CODIGO_AGREGADO")->Value());
    Q_Bem->Open();
    if (!Q_Bem->IsEmpty() && ItemEditando())
      Escreve(item, "ID_AGREGADO", Q_Bem->FieldByName("ID_BEM")->Value());
  }
  MostraDescricoesBem();
}

// --------------------------------------------------------------------- depreciation and save

void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem() {
  if (controle_patrimonial_ != 1 || !ItemEditando()) return;
  const bool mudou = valor_unitario_Old != valor_unitario_new || quantidade_Old != quantidade_new ||
                     valorBaseCiapOld != valorBaseCiapNew ||
                     Custo_medio_unit_old != Custo_medio_unit_new;
  if (NumItem("VALOR_BASE_DEPRECIACAO_BEM") != 0 && !mudou) return;
  Item()
      .FieldByName("VALOR_BASE_DEPRECIACAO_BEM")
      ->SetValue(NumItem("VALOR_UNITARIO") - NumItem("VALOR_BASE_CIAP_BEM"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemSemEventos() {
  const double ciap = NumItem("VALOR_BASE_CIAP_BEM"), unitario = NumItem("VALOR_UNITARIO_ITEM");
  if (ciap >= unitario) {
    MessageDlg("ATENÇÃO! O valor ICMS unitário do CIAP " + rtl::FormatFloat(",0.00", ciap) +
                   " (Aba Patrimônio) deve ser menor que o valor unitário do item " +
                   rtl::FormatFloat(",0.00", unitario),
               mtError, {mbOK});
    rtl::Abort();
  }
  // Run from the exits of the asset code and from the tab changes: the edit being left is not
  // exited again nor given the focus back, which would keep the clerk in it.
  GravaParaRegistroLateral(false);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::CriaBens() {
  return controle_patrimonial_ == 1 &&
         (vOperacaoControlePatrimonial_ == "A" || vOperacaoControlePatrimonial_ == "T");
}

namespace {

rtl::Variant TextoDe(const rtl::Variant& v) {
  return v.IsNull() ? v : rtl::Variant(Txt(v));
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
  if (!CriaBens()) return;
  if (rtl::Trim(DBEdit21->Text()).empty() && rtl::Trim(DBEdit22->Text()).empty() &&
      rtl::Trim(DBEdit25->Text()).empty() && rtl::Trim(DBEdit24->Text()).empty() &&
      !cbGerarCIAP->Checked())
    return;
  data::TDatabase& db = Banco();
  data::TQuery& item = Item();
  const rtl::Variant sequencial = item.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  ExecutaComando(
      "BEGIN ZELTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA,"
      " :QUANTIDADE_NEW); END;",
      {{"SEQUENCIAL_ITEM_ENTRADA", sequencial},
       {"QUANTIDADE_NEW", item.FieldByName("QUANTIDADE_UND")->Value()}});
  ExecutaComando("BEGIN ZELTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;",
                 {{"SEQUENCIAL_ITEM_ENTRADA", sequencial}});
  // The codes are taken under the asset table's lock, held until this save ends: a clerk
  // saving meanwhile waits and then sees these assets.
  db.Execute("LOCK TABLE ZELTA_FIS.BEM IN EXCLUSIVE MODE");
  const double usados =
      Num(ValorConsulta("SELECT COUNT(*) FROM ZELTA_FIS.BEM WHERE CODIGO_BEM = :C"
                        " AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :I",
                        {{"C", rtl::FloatToStr(codBemNew)}, {"I", sequencial}}));
  if (usados > 0) {
    codBemNew = ProximoCodigoBem();
    auto v = [&item](const char* c) { return item.FieldByName(c)->Value(); };
    data::TQuery q(&db);
    q.SetSQLText(
        "BEGIN ZELTA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE,"
        " :SEQUENCIAL_ITEM_ENTRADA, :DESCRICAO_BEM, :COMPLEMENTO_BEM, :ID_CATEGORIA_BEM,"
        " :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL, :VALOR_BASE_DEPRECIACAO_BEM,"
        " :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA,"
        " :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, :RESPONSAVEL_BEM, :ID_BEM,"
        " :OBSERVACAO_LOCAL_BEM, :CODIGO_BEM_INICIAL, :VALOR_BASE_CIAP, :CREDITA_PIS,"
        " :ALIQUOTA_PIS, :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO,"
        " :NUMERO_PARCELA_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM); END;");
    const std::pair<const char*, rtl::Variant> valores[] = {
        {"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
        {"QUANTIDADE", v("QUANTIDADE_UND")},
        {"SEQUENCIAL_ITEM_ENTRADA", sequencial},
        {"DESCRICAO_BEM", TextoDe(v("DESCRICAO_BEM"))},
        {"COMPLEMENTO_BEM", TextoDe(v("COMPLEMENTO_BEM"))},
        {"ID_CATEGORIA_BEM", v("ID_CATEGORIA_BEM")},
        {"ID_MARCA_BEM", v("ID_MARCA_BEM")},
        {"ID_MODELO_BEM", v("ID_MODELO_BEM")},
        {"VALOR_TOTAL", v("VALOR_UNITARIO_ITEM")},
        {"VALOR_BASE_DEPRECIACAO_BEM", v("VALOR_BASE_DEPRECIACAO_BEM")},
        {"VIDA_UTIL_BEM", v("VIDA_UTIL_BEM")},
        {"TAXA_DEPRECIACAO_BEM", v("TAXA_DEPRECIACAO_BEM")},
        {"VALOR_DEPRECIACAO_ACUMULADA", v("VALOR_DEPRECIACAO_ACUMULADA")},
        {"CODIGO_OBJETO_CUSTO_BEM", TextoDe(v("CODIGO_OBJETO_CUSTO_BEM"))},
        {"ID_LOCAL_BEM", TextoDe(v("ID_LOCAL_BEM"))},
        {"RESPONSAVEL_BEM", TextoDe(v("RESPONSAVEL_BEM"))},
        {"ID_BEM", v("ID_BEM")},
        {"OBSERVACAO_LOCAL_BEM", TextoDe(v("OBSERVACAO_LOCAL_BEM"))},
        {"CODIGO_BEM_INICIAL", rtl::Variant(rtl::FloatToStr(codBemNew))},
        {"VALOR_BASE_CIAP", v("VALOR_BASE_CIAP_BEM")},
        {"CREDITA_PIS", v("CREDITA_PIS")},
        {"ALIQUOTA_PIS", v("ALIQUOTA_PIS")},
        {"CREDITA_COFINS", v("CREDITA_COFINS")},
        {"ALIQUOTA_COFINS", v("ALIQUOTA_COFINS")},
        {"ID_AGREGADO", TextoDe(v("ID_AGREGADO"))},
        {"NUMERO_PARCELA_CIAP_BEM", v("NUMERO_PARCELA_CIAP_BEM")},
        {"VALOR_ORIGINAL_CIAP_BEM", v("VALOR_ORIGINAL_CIAP_BEM")},
    };
    for (const auto& [nome, valor] : valores) q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
    if (ItemEditando()) item.FieldByName("CODIGO_BEM_INICIAL")->SetValue(codBemNew);
  }
  ReabreSeriePlaca(Num(sequencial));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BensDoItemGravado() {
  if (!CriaBens()) return;
  ExcluiCiapPendente();
  ExecutaComando("BEGIN ZELTA_MAT.PKG_ITEM_ENTRADA.BENS_ITEM_GRAVADO(:ITEM); END;",
                 {{"ITEM", Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
}

double TF_Nota_Entrada_Detalhe_Item_Novo::RetornaIdBem(double codigoBem, double empresa) {
  return Num(
      ValorConsulta("SELECT ID_BEM FROM ZELTA_FIS.BEM WHERE CODIGO_EMPRESA = :E"
                    " AND CODIGO_BEM = :C",
                    {{"E", empresa}, {"C", codigoBem}}));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
  data::TQuery& item = Item();
  const double empresa = item.FieldByName("CODIGO_EMPRESA")->IsNull()
                             ? Num(Nota().FieldByName("CODIGO_EMPRESA")->Value())
                             : NumItem("CODIGO_EMPRESA");
  const double idBem = RetornaIdBem(NumItem("CODIGO_BEM_INICIAL"), empresa);
  if (idBem == 0) return;
  static const std::pair<const char*, const char*> colunas[] = {
      {"DESCRICAO", "DESCRICAO_BEM"},
      {"COMPLEMENTO", "COMPLEMENTO_BEM"},
      {"ID_CATEGORIA", "ID_CATEGORIA_BEM"},
      {"ID_MARCA_BEM", "ID_MARCA_BEM"},
      {"ID_MODELO_BEM", "ID_MODELO_BEM"},
      {"VALOR_AQUISICAO", "VALOR_UNITARIO_ITEM"},
      {"VALOR_BASE_DEPRECIACAO", "VALOR_BASE_DEPRECIACAO_BEM"},
      {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
      {"VIDA_UTIL", "VIDA_UTIL_BEM"},
      {"TAXA_DEPRECIACAO", "TAXA_DEPRECIACAO_BEM"},
      {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_BEM"},
      {"ID_LOCAL", "ID_LOCAL_BEM"},
      {"RESPONSAVEL", "RESPONSAVEL_BEM"},
      {"OBSERVACAO_LOCAL", "OBSERVACAO_LOCAL_BEM"},
      {"VALOR_BASE_CIAP", "VALOR_BASE_CIAP_BEM"},
      {"CREDITA_PIS", "CREDITA_PIS"},
      {"ALIQUOTA_PIS", "ALIQUOTA_PIS"},
      {"CREDITA_COFINS", "CREDITA_COFINS"},
      {"ALIQUOTA_COFINS", "ALIQUOTA_COFINS"},
      {"NUMERO_PARCELA_CIAP", "NUMERO_PARCELA_CIAP_BEM"},
      {"VALOR_ORIGINAL_CIAP", "VALOR_ORIGINAL_CIAP_BEM"},
  };
  std::string sets;
  for (const auto& [coluna, campo] : colunas)
    sets += std::string(sets.empty() ? "" : ", ") + coluna + " = " +
            // An item without a cost object of its own keeps what its locations handed out.
            (std::string(coluna) == "CODIGO_OBJETO_CUSTO"
                 ? std::string("NVL(:") + campo + ", CODIGO_OBJETO_CUSTO)"
                 : std::string(":") + campo);
  data::TQuery q(&Banco());
  q.SetSQLText("UPDATE ZELTA_FIS.BEM SET " + sets + " WHERE ID_BEM = :ID_BEM");
  for (const auto& [coluna, campo] : colunas)
    q.ParamByName(campo)->SetValue(item.FieldByName(campo)->Value());
  q.ParamByName("ID_BEM")->SetValue(idBem);
  q.ExecSQL();
}

// ------------------------------------------------------------------ location history

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLocalizacaoBem() {
  Q_Localizacao_Bem->Close();
  Q_Localizacao_Bem->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  Q_Localizacao_Bem->Open();
  TotalizaLocalizacaoBem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TotalizaLocalizacaoBem() {
  // Every row is stored as soon as it is posted.
  const double soma =
      Num(ValorConsulta("SELECT NVL(SUM(QUANTIDADE), 0) FROM ZELTA_FIS.LOCALIZACAO_BEM"
                        " WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                        {{"I", Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}}));
  qtde_objeto = soma;
  lblTotalObjeto->SetCaption(rtl::FormatFloat("0", soma));
  if (soma > 0 && soma > NumItem("QUANTIDADE_CONVERSAO")) {
    MessageDlg(kSomaLocalizacao, mtError, {mbOK});
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaHistoricoClick(TObject*) {
  if (ItemEditando()) {
    Grava();
    if (Item().State() == data::dsBrowse) Item().Edit();
  }
  if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  Q_Localizacao_Bem->Append();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiHistoricoClick(TObject*) {
  if (ItemEditando()) {
    Grava();
    if (Item().State() == data::dsBrowse) Item().Edit();
  }
  if (Q_Localizacao_Bem->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  Q_Localizacao_Bem->Delete();
}
