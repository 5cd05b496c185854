// The tab "Imp&ostos" of the inbound-note detail window, its upper group: the note's tax lines
// of ICMS, IPI, PIS, COFINS and ISS by nature of operation. The database makes them from the
// items ("Processar"); the clerk picks the nature the lines belong to, checked against the
// states of company and supplier, and adds manual exempt or other lines of ICMS or IPI.
#include <cctype>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/ConsultasNotaEntradaDetalhe.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

TSpeedButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const char* legenda, int x,
                    const char* dica, int largura = 84) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(legenda);
  b->SetBounds(x, 5, largura, 24);
  b->SetHint(dica);
  b->SetShowHint(true);
  return b;
}

using controles::Painel;

TcxGrid* Grade(TForm* dono, TWinControl* pai, const char* nome, TcxGridDBTableView*& view,
               const char* nomeView, data::TDataSource* ds) {
  auto* g = new TcxGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetAlign(alClient);
  view = new TcxGridDBTableView(dono);
  view->SetName(nomeView);
  view->SetDataSource(ds);
  view->Editing = false;
  g->SetActiveView(view);
  return g;
}

// The typed nature as a number; 0 for an empty box or one that is not a number.
double NumeroNatureza(const std::string& texto) {
  const std::string t = rtl::Trim(texto);
  if (t.empty()) return 0;
  bool ponto = false;
  for (char c : t) {
    if (c == '.' || c == ',') {
      if (ponto) return 0;
      ponto = true;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      return 0;
    }
  }
  std::string n = t;
  for (char& c : n)
    if (c == ',') c = '.';
  return std::stod(n);
}

// A nature shown without a decimal part when it has none.
std::string TextoNatureza(const rtl::Variant& v) {
  if (v.IsNull()) return "";
  const double n = v.AsFloat();
  return rtl::FormatFloat("0.#", n);
}

}  // namespace

// ------------------------------------------------------------------------------ layout

void TF_Nota_Entrada_Detalhe_Novo::MontaImpostos() {
  using controles::Coluna;
  GrIcmsIpi = new TGroupBox(this);
  GrIcmsIpi->SetName("GrIcmsIpi");
  GrIcmsIpi->SetParent(TabSheetImpostos);
  GrIcmsIpi->SetCaption(" ICMS/IPI/PIS/COFINS/ISS ");
  GrIcmsIpi->SetAlign(alTop);
  GrIcmsIpi->SetHeight(260);
  Panel8 = Painel(this, GrIcmsIpi, "Panel8", alTop, 34);
  controles::Rotulo(this, Panel8, "lblNatureza", "Natureza Operação", 8, 10, 120);
  Edit1 = new TComboBox(this);
  Edit1->SetName("Edit1");
  Edit1->SetParent(Panel8);
  Edit1->SetBounds(130, 6, 90, 22);
  SpeedButton1 = controles::Pesquisa(this, Panel8, "SpeedButton1", 222, 6);
  Label32 = controles::Rotulo(this, Panel8, "Label32", "", 518, 10, 420);
  b_gera_tributacao =
      Botao(this, Panel8, "b_gera_tributacao", "Processar", 252, "Gera a tributação dos itens");
  b_adiciona_tributacao =
      Botao(this, Panel8, "b_adiciona_tributacao", "Adicionar", 340, "Adiciona registro");
  b_exclui_tributacao =
      Botao(this, Panel8, "b_exclui_tributacao", "Excluir", 428, "Exclui registro");
  // An older panel of commands the page change keeps hidden.
  Panel13 = Painel(this, GrIcmsIpi, "Panel13", alBottom, 0);
  Panel13->SetVisible(false);
  grdTributacao = Grade(this, GrIcmsIpi, "grdTributacao", viewTributacao, "view_Tributacao",
                        DS_Grid_Tributacao);
  Coluna(viewTributacao, "TIPO_IMPOSTO", "Tipo Imposto", 90);
  Coluna(viewTributacao, "CODIGO_NATUREZA_OPERACAO", "Natureza", 70);
  Coluna(viewTributacao, "DESCRICAO_NATUREZA_OPERACAO", "Descrição", 260);
  Coluna(viewTributacao, "TRIBUTACAO", "Tipo", 170);
  Coluna(viewTributacao, "BASE_CALCULO", "Base Cálculo", 110);
  Coluna(viewTributacao, "ALIQUOTA", "Alíquota", 80);
  Coluna(viewTributacao, "IMPOSTO_CREDITADO", "Valor Imposto", 110);
  Coluna(viewTributacao, "OBSERVACOES", "Observações", 330);
  PopupTributacao = new TPopupMenu(this);
  PopupTributacao->SetName("PopupTributacao");
  MenuItem1 = NewItem(this, PopupTributacao->Items(), "MenuItem1", "Adiciona",
                      ShortCut(VK_INSERT, 0), [this](TObject*) { b_adiciona_tributacao->Click(); });
  MenuItem3 =
      NewItem(this, PopupTributacao->Items(), "MenuItem3", "Exclui", ShortCut(VK_DELETE, ssCtrl),
              [this](TObject*) { b_exclui_tributacao->Click(); });
  grdTributacao->SetPopupMenu(PopupTributacao);

  GrOutrosImpostos = new TGroupBox(this);
  GrOutrosImpostos->SetName("GrOutrosImpostos");
  GrOutrosImpostos->SetParent(TabSheetImpostos);
  GrOutrosImpostos->SetCaption(" Outros Impostos ");
  GrOutrosImpostos->SetAlign(alClient);
  Panel12 = Painel(this, GrOutrosImpostos, "Panel12", alTop, 34);
  b_add_tributacao =
      Botao(this, Panel12, "b_add_tributacao", "&Adicionar", 8, "Adiciona registro ");
  b_modifica_tributacao =
      Botao(this, Panel12, "b_modifica_tributacao", "&Modificar", 96, "Modifica registro ");
  b_del_tributacao = Botao(this, Panel12, "b_del_tributacao", "&Excluir", 184, "Exclui registro ");
  grdOutraTributacao = Grade(this, GrOutrosImpostos, "grdOutraTributacao", viewOutraTributacao,
                             "view_OutrosImpostos", DS_Outra_Tributacao);
  Coluna(viewOutraTributacao, "NOME_IMPOSTO", "Imposto", 320);
  Coluna(viewOutraTributacao, "BASE_CALCULO", "Base Cálculo", 120);
  Coluna(viewOutraTributacao, "ALIQUOTA", "Alíquota", 90);
  Coluna(viewOutraTributacao, "IMPOSTO_CREDITADO", "Valor", 120);
  PopupOutrosImpostos = new TPopupMenu(this);
  PopupOutrosImpostos->SetName("PopupOutrosImpostos");
  Adiciona5 = NewItem(this, PopupOutrosImpostos->Items(), "Adiciona5", "Adiciona",
                      ShortCut(VK_INSERT, 0), [this](TObject*) { b_add_tributacao->Click(); });
  Modifica5 = NewItem(this, PopupOutrosImpostos->Items(), "Modifica5", "Modifica",
                      ShortCut(VK_RETURN, 0), [this](TObject*) { b_modifica_tributacao->Click(); });
  Exclui5 = NewItem(this, PopupOutrosImpostos->Items(), "Exclui5", "Exclui",
                    ShortCut(VK_DELETE, ssCtrl), [this](TObject*) { b_del_tributacao->Click(); });
  grdOutraTributacao->SetPopupMenu(PopupOutrosImpostos);
}

void TF_Nota_Entrada_Detalhe_Novo::LigaImpostos() {
  // The tax lines: a manual line is written by its dialog's save.
  data::TQuery& g = *Q_Grid_Tributacao;
  g.ParamByName("FRETE")->SetDataType(data::ftFloat);
  g.SetCachedUpdates(true);
  UpdateSQL1 = std::make_unique<data::TUpdateSQL>();
  rtl::TStringList ins, mod, del;
  ins.SetText(
      "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,\n"
      " ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, REDUCAO_BASE_ICMS, ID_TRIBUTACAO_BASE,\n"
      " ALIQUOTA_ICMS_CORRESP, ORIGEM)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO,\n"
      " :CODIGO_TIPO_TRIBUTACAO, :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA,\n"
      " :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS, :ID_TRIBUTACAO_BASE,\n"
      " :ALIQUOTA_ICMS_CORRESP, :ORIGEM)");
  mod.SetText(
      "UPDATE ZELTA_MAT.TRIBUTACAO_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = "
      ":SEQUENCIAL_NOTA_ENTRADA,\n"
      " CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO = "
      ":CODIGO_TIPO_TRIBUTACAO,\n"
      " CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, BASE_CALCULO = :BASE_CALCULO,\n"
      " ALIQUOTA = :ALIQUOTA, IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO, OBSERVACOES = :OBSERVACOES,\n"
      " REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, IMPOSTO_CALCULADO = :IMPOSTO_CALCULADO,\n"
      " ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP\n"
      " WHERE ID_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  del.SetText(
      "DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
      " WHERE ID_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  UpdateSQL1->SetInsertSQL(ins);
  UpdateSQL1->SetModifySQL(mod);
  UpdateSQL1->SetDeleteSQL(del);
  UpdateSQL1->SetModifyNoRowMessage(
      "A linha de tributação foi excluída por outro usuário. Feche e abra a nota novamente.");
  UpdateSQL1->SetDeleteNoRowMessage(
      "A linha de tributação já foi excluída por outro usuário. Feche e abra a nota novamente.");
  g.SetUpdateObject(UpdateSQL1.get());
  // The note's freight flag is bound at every open, whoever reopens the grid.
  g.BeforeOpen = [this](data::TDataSet&) {
    Q_Grid_Tributacao->ParamByName("FRETE")->SetAsFloat(NotaFrete() ? 1 : 0);
  };
  g.AfterOpen = [this](data::TDataSet&) {
    Q_Grid_Tributacao->FieldByName("BASE_CALCULO")->SetDisplayFormat("#,###,###,##0.00");
    Q_Grid_Tributacao->FieldByName("IMPOSTO_CREDITADO")->SetDisplayFormat("#,###,###,##0.00");
    Q_Grid_Tributacao->FieldByName("ALIQUOTA")->SetDisplayFormat("#,###,###,##0.0000");
  };
  g.AfterInsert = [this](data::TDataSet& d) { Q_Grid_TributacaoAfterInsert(d); };
  g.BeforePost = [this](data::TDataSet& d) { Q_Grid_TributacaoBeforePost(d); };
  DS_Grid_Tributacao->OnDataChange = [this](data::TDataSource&, data::TField*) {
    ds_grid_tributacaoDataChange();
  };

  // The other and withheld taxes.
  data::TQuery& o = *Q_Outra_Tributacao;
  o.ParamByName("FRETE")->SetDataType(data::ftFloat);
  o.ParamByName("CODIGO_PAIS")->SetDataType(data::ftFloat);
  o.SetCachedUpdates(true);
  Upd_Outra_Tributacao = std::make_unique<data::TUpdateSQL>();
  rtl::TStringList oins, omod, odel;
  // The line is the clerk's own: "Processar" keeps it.
  oins.SetText(
      "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,\n"
      " CODIGO_NATUREZA_OPERACAO, DESTACADO, ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO,\n"
      " ORIGEM)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1,\n"
      " NVL(:BASE_CALCULO, 0), NVL(:ALIQUOTA, 0), NVL(:IMPOSTO_CREDITADO, 0),\n"
      " :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF,\n"
      " :LIBERADO_IMPOSTO_CREDITADO, 'M')");
  omod.SetText(
      "UPDATE ZELTA_MAT.TRIBUTACAO_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = "
      ":SEQUENCIAL_NOTA_ENTRADA,\n"
      " CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, BASE_CALCULO = NVL(:BASE_CALCULO, 0),\n"
      " ALIQUOTA = NVL(:ALIQUOTA, 0), IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0),\n"
      " DESTACADO = :DESTACADO, ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF,\n"
      " LIBERADO_IMPOSTO_CREDITADO = :LIBERADO_IMPOSTO_CREDITADO\n"
      " WHERE ID_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  odel.SetText(
      "DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
      " WHERE ID_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  Upd_Outra_Tributacao->SetInsertSQL(oins);
  Upd_Outra_Tributacao->SetModifySQL(omod);
  Upd_Outra_Tributacao->SetDeleteSQL(odel);
  Upd_Outra_Tributacao->SetModifyNoRowMessage(
      "O imposto foi excluído por outro usuário. Feche e abra a nota novamente.");
  Upd_Outra_Tributacao->SetDeleteNoRowMessage(
      "O imposto já foi excluído por outro usuário. Feche e abra a nota novamente.");
  o.SetUpdateObject(Upd_Outra_Tributacao.get());
  o.BeforeOpen = [this](data::TDataSet&) {
    Q_Outra_Tributacao->ParamByName("CODIGO_PAIS")->SetAsFloat(CodigoPaisEmpresa());
    Q_Outra_Tributacao->ParamByName("FRETE")->SetAsFloat(NotaFrete() ? 1 : 0);
  };
  o.AfterOpen = [this](data::TDataSet&) {
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"}) {
      Q_Outra_Tributacao->FieldByName(c)->SetDisplayFormat("##,###,##0.00");
      Q_Outra_Tributacao->FieldByName(c)->SetEditMask("");
    }
    Q_Outra_Tributacao->FieldByName("ALIQUOTA")->SetDisplayFormat("##,###,##0.0000");
    Q_Outra_Tributacao->FieldByName("ALIQUOTA")->SetEditMask("");
  };
  o.AfterInsert = [this](data::TDataSet& d) { Q_Outra_TributacaoAfterInsert(d); };
  o.BeforePost = [this](data::TDataSet& d) { Q_Outra_TributacaoBeforePost(d); };
  o.AfterPost = [this](data::TDataSet& d) { Q_Outra_TributacaoAfterPost(d); };
  o.AfterScroll = [this](data::TDataSet& d) { Q_Outra_TributacaoAfterScroll(d); };

  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && SpeedButton1->Enabled()) SpeedButton1->Click();
  };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  b_gera_tributacao->OnClick = [this](TObject* s) { b_gera_tributacaoClick(s); };
  b_adiciona_tributacao->OnClick = [this](TObject* s) { b_adiciona_tributacaoClick(s); };
  b_exclui_tributacao->OnClick = [this](TObject* s) { b_exclui_tributacaoClick(s); };
  viewTributacao->OnCellClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    view_TributacaoCellClick();
  };
  b_add_tributacao->OnClick = [this](TObject* s) { b_add_tributacaoClick(s); };
  b_modifica_tributacao->OnClick = [this](TObject* s) { b_modifica_tributacaoClick(s); };
  b_del_tributacao->OnClick = [this](TObject* s) { b_del_tributacaoClick(s); };
  viewOutraTributacao->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (b_modifica_tributacao->Enabled()) b_modifica_tributacao->Click();
  };

  F_Tributacao = new TF_Nota_Entrada_Detalhe_Tributacao_Novo(*this);
  F_Outra_Tributacao = new TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(*this);
}

// --------------------------------------------------------------------------- helpers

double TF_Nota_Entrada_Detalhe_Novo::NaturezaCombo() const {
  return NumeroNatureza(Edit1->Text());
}

bool TF_Nota_Entrada_Detalhe_Novo::NotaFrete() const {
  data::TQuery& n = *lista_->Q_Nota_Entrada;
  if (!n.Active() || n.IsEmpty()) return false;
  data::TField* f = n.FindField("EH_FRETE");
  return f && Num(f->Value()) != 0;
}

double TF_Nota_Entrada_Detalhe_Novo::CodigoPaisEmpresa() const {
  if (!MainTable || !MainTable->Active()) return 0;
  return Num(
      ValorConsulta("SELECT PAIS.CODIGO_PAIS FROM ZELTA_FIS.PAIS PAIS, ZELTA_FIS.EMPRESA EMPRESA"
                    " WHERE EMPRESA.CODIGO_EMPRESA = :EMPRESA AND PAIS.ID_PAIS = EMPRESA.ID_PAIS",
                    {{"EMPRESA", MainTable->FieldByName("CODIGO_EMPRESA")->Value()}}));
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaProcessar() {
  const std::string texto = rtl::Trim(Edit1->Text());
  const bool habilita = !texto.empty() && texto != "0" && Edit1->Enabled();
  b_gera_tributacao->SetEnabled(habilita);
}

// ---------------------------------------------------------------------------- refresh

void TF_Nota_Entrada_Detalhe_Novo::atualizaGridTributacao() {
  if (rtl::Trim(Edit1->Text()).empty()) return;
  ReabreDaNota(*Q_Grid_Tributacao);
  ReabreDaNota(*Q_Outra_Tributacao);
  HabilitaProcessar();
  if (!Q_Grid_Tributacao->IsEmpty()) {
    Q_Grid_Tributacao->First();
    Edit1->SetText(
        TextoNatureza(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()));
  }
  // Once: a refused nature is told a single time.
  if (!rtl::Trim(Edit1->Text()).empty()) MostraNatureza(false);
}

// ---------------------------------------------------------------------- nature check

void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit(TObject*) {
  MostraNatureza(true);
}

void TF_Nota_Entrada_Detalhe_Novo::MostraNatureza(bool paraSeRecusada) {
  HabilitaProcessar();
  const std::string texto = rtl::Trim(Edit1->Text());
  if (!texto.empty()) {
    const double natureza = NaturezaCombo();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT TIPO_NATUREZA, NOME FROM ZELTA_MAT.NATUREZA_OPERACAO"
        " WHERE CODIGO_NATUREZA_OPERACAO = :NATUREZA");
    q.ParamByName("NATUREZA")->SetAsFloat(natureza);
    q.Open();
    // A refused nature is not named, nor is the one the box held before.
    auto recusa = [&](const std::string& mensagem) {
      Label32->SetCaption("");
      MessageDlg(mensagem, mtError, {mbOK});
      encontrouDivergencia = true;
      if (paraSeRecusada && Edit1->CanFocus()) {
        Edit1->SetFocus();
        rtl::Abort();
      }
    };
    if (natureza <= 0 || q.IsEmpty()) {
      recusa("CFOP inexistente !");
    } else {
      const std::string tipo = rtl::Trim(Txt(q.FieldByName("TIPO_NATUREZA")->Value()));
      bool aceita = true;
      if (!NotaFrete() && Num(LeConfiguracao("CODIGO_PAIS_EMPRESA")) != 5860) {
        data::TQuery& n = *lista_->Q_Nota_Entrada;
        const std::string ufEmpresa = rtl::Trim(Txt(n.FieldByName("UF_EMPRESA")->Value()));
        const std::string ufParte = rtl::Trim(Txt(n.FieldByName("UF_CLIENTE_FORNECEDOR")->Value()));
        if (ufEmpresa == ufParte && tipo != "DE") {
          aceita = false;
          recusa("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
        } else if (ufParte == "EX" && tipo != "EI") {
          aceita = false;
          recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
        } else if (ufEmpresa != ufParte && ufParte != "EX" && tipo != "FE") {
          aceita = false;
          PageControl1->SetActivePage(TabSheetImpostos);
          recusa("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
        }
      }
      if (aceita) Label32->SetCaption(Txt(q.FieldByName("NOME")->Value()));
    }
  }
  ReabreDaNota(*Q_Grid_Tributacao);
}

// ---------------------------------------------------------------------- nature search

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click(TObject*) {
  if (Edit1->CanFocus()) Edit1->SetFocus();
  std::string sql =
      "SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\""
      "  FROM ZELTA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'";
  data::TParams p;
  if (!NotaFrete()) {
    data::TQuery& n = *lista_->Q_Nota_Entrada;
    const std::string ufEmpresa = rtl::Trim(Txt(n.FieldByName("UF_EMPRESA")->Value()));
    const std::string ufParte = rtl::Trim(Txt(n.FieldByName("UF_CLIENTE_FORNECEDOR")->Value()));
    const char* tipo = ufEmpresa == ufParte ? "DE" : ufParte == "EX" ? "EI" : "FE";
    sql += " AND TIPO_NATUREZA = :TIPO";
    p.CreateParam(data::ftString, "TIPO", data::ptInput)->SetAsString(tipo);
  }
  sql += " ORDER BY NOME";
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhido = F_PesquisaGlobal5->Open(sql, p, 2, 1, 3, pgWordSearch, "");
  if (escolhido.IsNull() || Txt(escolhido).empty()) return;
  Edit1->SetText(TextoNatureza(escolhido));
  Edit1Exit(Edit1);
}

// ------------------------------------------------------------------------- regenerate

void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick(TObject*) {
  if (!b_gera_tributacao->Enabled()) return;
  // A note just booked by an XML import is known by the key the import kept.
  RegeneraTributacaoAutomatica(ImportandoXML ? SequenceNotaEntradaImportacao : SequencialNota());
  atualizaGridTributacao();
}

// ---------------------------------------------------------------------- grid and rows

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick() {
  data::TQuery& g = *Q_Grid_Tributacao;
  if (!g.Active() || g.IsEmpty()) return;
  const rtl::Variant natureza = g.FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
  if (natureza.IsNull() || Num(natureza) == NaturezaCombo()) return;
  Edit1->SetText(TextoNatureza(natureza));
  Label32->SetCaption(
      Txt(BuscaValor("ZELTA_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO", natureza)));
  HabilitaProcessar();
}

void TF_Nota_Entrada_Detalhe_Novo::ds_grid_tributacaoDataChange() {
  if (NotaSomenteLeitura()) return;
  data::TQuery& g = *Q_Grid_Tributacao;
  const bool linha = g.Active() && !g.IsEmpty();
  if (TabSheetItens->TabVisible()) {
    b_exclui_tributacao->SetEnabled(linha && Txt(g.FieldByName("ORIGEM")->Value()) != "A");
  } else {
    b_exclui_tributacao->SetEnabled(true);
    if (!linha) b_adiciona_tributacao->SetEnabled(true);
  }
  MenuItem3->SetEnabled(b_exclui_tributacao->Enabled());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert(data::TDataSet& d) {
  d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_TRIBUTACAO_ENTRADA")));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
  for (const char* c :
       {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
    d.FieldByName(c)->SetAsFloat(0);
  d.FieldByName("ORIGEM")->SetAsString("M");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost(data::TDataSet& d) {
  const double natureza = NaturezaCombo();
  d.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(natureza);
  d.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(Label32->Caption());
  const int tributacao = static_cast<int>(Num(d.FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value()));
  static const char* const kTributacoes[] = {"Tributado", "Isentas", "Outras", "Diferença"};
  if (tributacao >= 1 && tributacao <= 4)
    d.FieldByName("TRIBUTACAO")->SetAsString(kTributacoes[tributacao - 1]);
  const int imposto = static_cast<int>(Num(d.FieldByName("CODIGO_TIPO_IMPOSTO")->Value()));
  if (imposto == 1 || imposto == 2)
    d.FieldByName("TIPO_IMPOSTO")
        ->SetAsString(imposto == 2                                         ? "IPI"
                      : Num(LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 ? "IVA"
                                                                           : "ICMS");
  // The observation is looked up by nature, tax, taxation and company, in that order.
  if (Txt(d.FieldByName("OBSERVACOES")->Value()).empty() && d.State() == data::dsInsert)
    d.FieldByName("OBSERVACOES")
        ->SetAsString(Observacao_Imposto(
            natureza, imposto, tributacao,
            Num(lista_->Q_Nota_Entrada->FieldByName("CODIGO_EMPRESA")->Value())));
}

// ---------------------------------------------------------------------- manual lines

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick(TObject*) {
  if (!b_adiciona_tributacao->Enabled()) return;
  if (rtl::Trim(Edit1->Text()).empty()) {
    MessageDlg("Informe a Natureza de Operação!", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  GravaEEdita();
  if (!Q_Grid_Tributacao->Active()) ReabreDaNota(*Q_Grid_Tributacao);
  F_Tributacao->rtipoimposto->SetEnabled(true);
  F_Tributacao->PnlTributacao->SetVisible(true);
  F_Tributacao->NovoRegistro(*Q_Grid_Tributacao);
  PageControl1Change(PageControl1);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick(TObject*) {
  if (!b_exclui_tributacao->Enabled()) return;
  if (!Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty()) {
    Application->MessageBox("Não existe Tributação gerada para ser removida!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    rtl::Abort();
  }
  F_Tributacao->ExcluiRegistro(*Q_Grid_Tributacao);
  ReabreDaNota(*Q_Grid_Tributacao);
  PageControl1Change(PageControl1);
}
