#include "inbound/detail/U_Nota_Entrada_Frete_Novo.h"

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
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
std::string Data(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", v.AsDateTime());
}

// The inbound notes of one supplier in one company; the number is added by the callers.
constexpr const char* kNotasFornecedor =
    " FROM ZELTA_MAT.NOTA_ENTRADA N"
    " WHERE N.CODIGO_FORNECEDOR = :FORNECEDOR AND N.CODIGO_EMPRESA = :EMPRESA";

data::TParams ParametrosNotas(double fornecedor, const rtl::Variant& empresa) {
  data::TParams p;
  p.CreateParam(data::ftFloat, "FORNECEDOR", data::ptInput)->SetAsFloat(fornecedor);
  p.CreateParam(data::ftFloat, "EMPRESA", data::ptInput)->SetAsFloat(Num(empresa));
  return p;
}

rtl::Variant Pesquisa(const std::string& sql, const data::TParams& p, int resultado) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(sql, p, resultado, 1, 3, pgWordSearch, "");
}

}  // namespace

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TF_Nota_Entrada_Detalhe_Novo& janela)
    : TF_DetailGrid2(&janela), janela_(janela) {
  SetName("F_Nota_Entrada_Frete_Novo");
  SetCaption("Rateio de Frete");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(130);
  data::TDataSource* ds = janela.DS_Frete_Nota;
  using controles::Rotulo;
  Rotulo(this, this, "Label1", "Fornecedor", 8, 51, 90);
  DBEdit1 = controles::Ligado<TDBEdit>(this, this, "DBEdit1", ds, "CODIGO_FORNECEDOR", 100, 48, 90);
  b_fornecedor = controles::Pesquisa(this, this, "b_fornecedor", 192, 48);
  DBText1 = controles::Ligado<TDBText>(this, this, "DBText1", ds, "RAZAO_SOCIAL", 222, 51, 330, 16);
  Rotulo(this, this, "Label2", "Nota Entrada", 8, 85, 90);
  DBEdit2 = controles::Ligado<TDBEdit>(this, this, "DBEdit2", ds, "NOTA_ENTRADA", 100, 82, 90);
  b_Nota = controles::Pesquisa(this, this, "b_Nota", 192, 82);
  FirstTabField = DBEdit1;
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  b_Nota->OnClick = [this](TObject* s) { b_NotaClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  // The supplier's search also answers F3; the number's only its button.
  DBEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && b_fornecedor->Enabled()) b_fornecedor->Click();
  };
}

data::TQuery& TF_Nota_Entrada_Frete_Novo::Linha() const {
  return *janela_.Q_Frete_Nota;
}

void TF_Nota_Entrada_Frete_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  b_Nota->SetEnabled(false);
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick(TObject*) {
  const rtl::Variant v = Pesquisa(
      "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\", CGC \"CGC\","
      " FANTASIA \"Fantasia\" FROM ZELTA_MAT.FORNECEDOR",
      data::TParams(), 2);
  if (v.IsNull() || !Linha().Editing()) return;
  Linha().FieldByName("CODIGO_FORNECEDOR")->SetValue(v);
  DBEdit1Exit(b_fornecedor);
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit(TObject*) {
  data::TQuery& l = Linha();
  if (!l.Editing()) return;
  const rtl::Variant codigo = l.FieldByName("CODIGO_FORNECEDOR")->Value();
  l.FieldByName("RAZAO_SOCIAL")
      ->SetValue(BuscaValor("ZELTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", codigo));
  b_Nota->SetEnabled(!rtl::Trim(Txt(codigo)).empty());
}

void TF_Nota_Entrada_Frete_Novo::b_NotaClick(TObject*) {
  data::TQuery& l = Linha();
  const rtl::Variant v = Pesquisa(
      std::string("SELECT N.NOTA_ENTRADA \"Nota Entrada\", N.SERIE \"Série\", N.ESPECIE"
                  " \"Espécie\", N.DATA_ENTRADA \"Data Entrada\"") +
          kNotasFornecedor + " ORDER BY N.DATA_EMISSAO DESC",
      ParametrosNotas(Num(l.FieldByName("CODIGO_FORNECEDOR")->Value()),
                      janela_.MainTable->FieldByName("CODIGO_EMPRESA")->Value()),
      1);
  if (v.IsNull() || !l.Editing()) return;
  l.FieldByName("NOTA_ENTRADA")->SetValue(v);
}

void TF_Nota_Entrada_Frete_Novo::CopiaNota(double chave) {
  data::TQuery n(&Database1());
  n.SetSQLText(
      "SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_ENTRADA, VALOR_TOTAL"
      "  FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K");
  n.ParamByName("K")->SetAsFloat(chave);
  n.Open();
  data::TQuery& l = Linha();
  for (const char* c : {"SEQUENCIAL_NOTA_ENTRADA", "NOTA_ENTRADA", "SERIE", "ESPECIE",
                        "DATA_ENTRADA", "VALOR_TOTAL"})
    l.FieldByName(c)->SetValue(n.IsEmpty() ? rtl::Variant() : n.FieldByName(c)->Value());
}

void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota() {
  ExecutaOnExit();
  data::TQuery& l = Linha();
  if (!l.Editing()) return;
  const std::string numero = rtl::Trim(Txt(l.FieldByName("NOTA_ENTRADA")->Value()));
  const data::TParams p =
      ParametrosNotas(Num(l.FieldByName("CODIGO_FORNECEDOR")->Value()),
                      janela_.MainTable->FieldByName("CODIGO_EMPRESA")->Value());
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT N.SEQUENCIAL_NOTA_ENTRADA") + kNotasFornecedor +
               " AND N.NOTA_ENTRADA = :NUMERO");
  q.ParamByName("FORNECEDOR")->SetValue(p.ParamByName("FORNECEDOR")->Value());
  q.ParamByName("EMPRESA")->SetValue(p.ParamByName("EMPRESA")->Value());
  q.ParamByName("NUMERO")->SetAsFloat(Num(l.FieldByName("NOTA_ENTRADA")->Value()));
  q.Open();
  int achadas = 0;
  double chave = 0;
  for (; !q.Eof(); q.Next(), ++achadas) chave = Num(q.Fields()[0]->Value());
  if (achadas == 1) {
    CopiaNota(chave);
    return;
  }
  if (achadas > 1) {
    Application->MessageBox("Existe  mais de uma Nota de Entrada com o Número " + numero +
                                " cadastrada para este Fornecedor\rPor favor clique em OK e "
                                "selecione a Nota desejada",
                            "Atenção", MB_ICONWARNING);
    data::TParams escolha = p;
    escolha.CreateParam(data::ftFloat, "NUMERO", data::ptInput)
        ->SetAsFloat(Num(l.FieldByName("NOTA_ENTRADA")->Value()));
    const rtl::Variant v = Pesquisa(
        std::string("SELECT N.NOTA_ENTRADA \"Nota Entrada\", N.SERIE \"Série\", N.ESPECIE"
                    " \"Espécie\", N.DATA_ENTRADA \"Data Entrada\", N.DATA_EMISSAO"
                    " \"Data Emissão\", N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\"") +
            kNotasFornecedor + " AND N.NOTA_ENTRADA = :NUMERO ORDER BY N.DATA_EMISSAO DESC",
        escolha, 6);
    if (!v.IsNull()) CopiaNota(Num(v));
  }
  // A link that covers no note of the supplier would be stored empty: it is refused here.
  if (Num(l.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()) <= 0 || achadas == 0) {
    l.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Clear();
    MessageDlg("Não existe Nota de Entrada com o Número " + numero +
                   " cadastrada para este Fornecedor! Por favor verifique.",
               mtWarning, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    rtl::Abort();
  }
}

void TF_Nota_Entrada_Frete_Novo::B_NovoClick(TObject* Sender) {
  ObtemSequencialNota();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Frete_Novo::B_GravaClick(TObject* Sender) {
  ObtemSequencialNota();
  TF_DetailGrid2::B_GravaClick(Sender);
}

// ------------------------------------------------------------------------------ the tab

void MontaFreteNotaEntrada(TF_Nota_Entrada_Detalhe_Novo& j) {
  auto* dlg = new TF_Nota_Entrada_Frete_Novo(j);
  data::TQuery& q = *j.Q_Frete_Nota;
  auto* upd = Own<data::TUpdateSQL>(dlg, "Upd_Frete_Nota", "TUpdateSQL");
  upd->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA,"
      " SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA) VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA,"
      " :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA)"});
  upd->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_MAT.FRETE_NOTA_ENTRADA SET SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE,"
      " SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
      " WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA"});
  upd->SetDeleteSQL(rtl::TStringList{
      "DELETE FROM ZELTA_MAT.FRETE_NOTA_ENTRADA"
      " WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA"});
  upd->SetModifyNoRowMessage(
      "O rateio de frete foi excluído por outro usuário. Feche e abra a nota novamente.");
  upd->SetDeleteNoRowMessage(
      "O rateio de frete já foi excluído por outro usuário. Feche e abra a nota novamente.");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(upd);
  TF_Nota_Entrada_Detalhe_Novo* jp = &j;
  q.AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00");
  };
  q.AfterInsert = [jp](data::TDataSet& d) {
    d.FieldByName("SEQUENCIAL_FRETE_NOTA_ENTRADA")
        ->SetValue(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_FRETE_NOTA_ENTRADA")));
    d.FieldByName("SEQUENCIAL_NOTA_FRETE")->SetAsFloat(jp->SequencialNota());
  };
  q.BeforePost = [jp](data::TDataSet& d) {
    const rtl::Variant coberta = d.FieldByName("DATA_ENTRADA")->Value();
    const rtl::Variant frete = jp->MainTable->FieldByName("DATA_ENTRADA")->Value();
    if (Data(coberta) == Data(frete)) return;
    if (MessageDlg("A nota entrada " + Txt(d.FieldByName("NOTA_ENTRADA")->Value()) +
                       " a qual irá fazer o rateio possui data entrada " + Data(coberta) +
                       " diferente da nota do frete " + Data(frete) + ", deseja prosseguir ?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      rtl::Abort();
  };
  auto reabre = [jp] {
    data::TQuery& f = *jp->Q_Frete_Nota;
    f.Close();
    f.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(jp->SequencialNota());
    f.Open();
  };
  j.B_Adiciona_Nota->OnClick = [jp, dlg, reabre](TObject*) {
    if (!jp->B_Adiciona_Nota->Enabled()) return;
    data::TQuery& n = *jp->MainTable;
    if (!n.Editing()) n.Edit();
    jp->Grava();
    if (!n.Editing()) n.Edit();
    // The link commits by itself, and would take the clerk's other unsaved work with it.
    jp->ExigeSessaoLivre();
    if (!jp->Q_Frete_Nota->Active()) reabre();
    dlg->NovoRegistro(*jp->Q_Frete_Nota);
    reabre();
  };
  j.B_Exclui_Nota->OnClick = [jp, dlg, reabre](TObject*) {
    data::TQuery& f = *jp->Q_Frete_Nota;
    if (!jp->B_Exclui_Nota->Enabled() || !f.Active() || f.IsEmpty()) return;
    jp->ExigeSessaoLivre();
    dlg->ExcluiRegistro(f);
    reabre();
  };
  auto* popup = new TPopupMenu(&j);
  popup->SetName("PopupFrete");
  NewItem(&j, popup->Items(), "AdicionaFrete", "Adiciona", ShortCut(VK_INSERT, 0),
          [jp](TObject*) { jp->B_Adiciona_Nota->Click(); });
  NewItem(&j, popup->Items(), "ExcluiFrete", "Exclui", ShortCut(VK_DELETE, ssCtrl),
          [jp](TObject*) { jp->B_Exclui_Nota->Click(); });
  j.grdFrete->SetPopupMenu(popup);
}
