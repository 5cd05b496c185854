// The payables grid of the import: the document's due dates, the carrier's plan, advances,
// rows by hand for a CT-e, and the expense-contract box. The rules without the window are in
// TitulosImportacaoXml.cpp.
#include <utility>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/PesquisasImportacaoXml.h"
#include "inbound/import/TitulosImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "xmlbind/procCTe_v200.h"

using namespace vcl;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using importacaoxml::Num;
using importacaoxml::Txt;

namespace {

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

void EmEdicao(data::TDataSet& t) {
  if (t.State() != data::dsEdit && t.State() != data::dsInsert) t.Edit();
}

// The search dialog as the contract box opens it: word search, "Iniciado", the first column.
rtl::Variant Pesquisa(const importacaoxml::ListaPesquisa& lista) {
  constexpr int kOperadorIniciado = 1;
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(lista.sql, lista.parametros, 1, lista.colunaPadrao,
                                 kOperadorIniciado, pgWordSearch, "");
}

constexpr const char* kMsgFornecedor = "É necessário informar o fornecedor!";

}  // namespace

void TJanela::LigaTitulos() {
  sbInserirTitulo->OnClick = [this](TObject* s) { sbInserirTituloClick(s); };
  sbExcluirTitulo->OnClick = [this](TObject* s) { sbExcluirTituloClick(s); };
  Adiciona1->OnClick = [this](TObject* s) { Adiciona1Click(s); };
  Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
  cxGrid2->SetPopupMenu(PopupMenu2);
  cxGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { cxGrid2KeyDown(s, k, sh); };
  cxGrid2DBTableView1->GetColumnByFieldName("RazaoSocial")->Editing = false;
  // Widths that show a carrier's whole name and still keep the note column in sight.
  for (const auto& [campo, largura] : {std::pair{"Fornecedor", 72}, {"RazaoSocial", 215},
                                       {"DataVencimento", 100}, {"Valor", 80},
                                       {"AdiantamentoDescricao", 88}})
    cxGrid2DBTableView1->GetColumnByFieldName(campo)->Width = largura;
  cxGrid2DBTableView1->GetColumnByFieldName("AdiantamentoDescricao")->Editing = false;
  cxGrid2DBTableView1->OnInitEdit = [this](TcxGridDBTableView* v, TcxGridDBColumn* c, bool& ro) {
    cxGrid2DBTableView1InitEdit(v, c, ro);
  };
  cxGrid2DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* v, TcxGridDBColumn* c,
                                                 bool selecionada, TCellStyle& estilo) {
    cxGrid2DBTableView1CustomDrawCell(v, c, selecionada, estilo);
  };
  RxMTitulos->FieldByName("Fornecedor")->OnChange = [this](data::TField& f) {
    RxMTitulosfornecedorChange(f);
  };
  RxMTitulos->FieldByName("Adiantamento")->OnChange = [this](data::TField& f) {
    RxMTitulosCalcFields(*f.DataSet());
  };
  RxMTitulos->OnNewRecord = [this](data::TDataSet& d) { RxMTitulosNewRecord(d); };
  // The title number takes 7 characters, whoever proposes it.
  RxMTitulos->FieldByName("NumeroDuplicata")->OnChange = [](data::TField& f) {
    const std::string numero = f.AsString();
    if (rtl::Length(numero) > 7) f.SetAsString(rtl::Copy(numero, 1, 7));
  };

  btnContrato->OnClick = [this](TObject* s) { btnContratoClick(s); };
  edtContrato->OnExit = [this](TObject* s) { edtContratoExit(s); };
  edtContrato->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtContratoKeyDown(s, k, sh);
  };
  btnParcela->OnClick = [this](TObject* s) { btnParcelaClick(s); };
  edtParcela->OnExit = [this](TObject* s) { edtParcelaExit(s); };
  edtParcela->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtParcelaKeyDown(s, k, sh);
  };
  edtDataVencimento->OnExit = [this](TObject* s) { edtDataVencimentoExit(s); };
}

// ------------------------------------------------------------------ the regeneration

void TJanela::PermiteTitulosManuais(bool permite) {
  for (TSpeedButton* b : {sbInserirTitulo, sbExcluirTitulo}) b->SetEnabled(permite);
  for (TMenuItem* m : {Adiciona1, Exclui1}) m->SetEnabled(permite);
  cxGrid2DBTableView1->Editing = permite;
}

void TJanela::geraTitulosAutomaticos() {
  if (TipoDocumentoXML != "CTe") return;
  data::TQuery& plano = *Q_VerificaTransportadora;
  plano.Close();
  plano.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(codFornec);
  plano.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(CategoriaDigitada());
  plano.Open();
  PermiteTitulosManuais(true);
  data::TMemoryTable& t = *RxMTitulos;
  t.EmptyTable();
  plano.First();
  const bool automatico =
      !plano.IsEmpty() && Num(plano.FieldByName("GERA_TITULO_FRETE_AUTO")->Value()) == 1;
  const std::string razao = plano.IsEmpty() ? std::string()
                                            : Txt(plano.FieldByName("RAZAO_SOCIAL")->Value());
  const auto emissao = importacaoxml::DataDoTexto(DataEmissao);
  int contador = 0;
  auto linha = [&](const std::optional<double>& valor, int dias, int aprovado) {
    t.Append();
    t.FieldByName("Valor")->SetValue(valor ? rtl::Variant(*valor) : rtl::Variant());
    t.FieldByName("NumeroDuplicata")->SetAsString(NumeroNota);
    t.FieldByName("DataVencimento")
        ->SetValue(emissao ? rtl::Variant(rtl::TDateTime(emissao->Value + dias)) : rtl::Variant());
    t.FieldByName("Fornecedor")->SetAsFloat(codFornec);
    t.FieldByName("RazaoSocial")->SetAsString(razao);
    t.FieldByName("Sequencial")->SetAsInteger(contador++);
    t.FieldByName("Aprovado")->SetAsInteger(aprovado);
    t.Post();
  };
  if (!automatico) {
    for (const auto& valor : importacaoxml::FaturasCTe(DocXMLCTe->CTe()->infCte()->DOMNode()))
      linha(valor, 0, 0);
    return;
  }
  PermiteTitulosManuais(false);
  std::vector<importacaoxml::TParcelaPlano> parcelas;
  for (plano.First(); !plano.Eof(); plano.Next())
    parcelas.push_back({static_cast<int>(Num(plano.FieldByName("NUMERO")->Value())),
                        Num(plano.FieldByName("PERCENTUAL")->Value()),
                        static_cast<int>(Num(plano.FieldByName("DIAS_VENCIMENTO")->Value())), "",
                        static_cast<int>(Num(plano.FieldByName("ULTIMA_PARCELA")->Value()))});
  const double base = importacaoxml::ValorXml(ValorTotal).value_or(0);
  for (const importacaoxml::TParcelaGerada& p : importacaoxml::ParcelasTransportador(base, parcelas))
    linha(p.valor, p.diasVencimento, p.aprovado);
}

// -------------------------------------------------------------------- rows by hand

void TJanela::sbInserirTituloClick(TObject*) {
  if (TipoDocumentoXML == "NFe") return;
  data::TMemoryTable& t = *RxMTitulos;
  t.Append();
  t.FieldByName("Valor")->SetAsFloat(0);
  t.FieldByName("NumeroDuplicata")->SetAsString("0");
  const auto emissao = importacaoxml::DataDoTexto(DataEmissao);
  t.FieldByName("DataVencimento")->SetValue(emissao ? rtl::Variant(*emissao) : rtl::Variant());
  t.FieldByName("Fornecedor")->SetAsFloat(codFornec);
  t.FieldByName("RazaoSocial")->SetAsString(RazaoSocialEmitente());
  t.Post();
  Foca(cxGrid2);
}

void TJanela::sbExcluirTituloClick(TObject*) {
  if (TipoDocumentoXML == "NFe") return;
  if (!RxMTitulos->IsEmpty()) RxMTitulos->Delete();
}

void TJanela::Adiciona1Click(TObject* Sender) {
  if (sbInserirTitulo->Enabled()) sbInserirTituloClick(Sender);
}

void TJanela::Exclui1Click(TObject* Sender) {
  if (sbExcluirTitulo->Enabled()) sbExcluirTituloClick(Sender);
}

// --------------------------------------------------------------- the supplier column

void TJanela::cxGrid2DBTableView1FornedeorPropertiesButtonClick(TObject*) {
  data::TMemoryTable& t = *RxMTitulos;
  // An advance row keeps the supplier its title gave it, as its editor does.
  if (t.IsEmpty() || !cxGrid2DBTableView1->Editing ||
      Num(t.FieldByName("Adiantamento")->Value()) == 1)
    return;
  const std::string codigo =
      importacaoxml::retornaPesquisa(importacaoxml::psFornecedor, importacaoxml::ContextoPesquisa{});
  if (codigo.empty()) return;
  EmEdicao(t);
  t.FieldByName("Fornecedor")->SetAsFloat(rtl::StrToFloat(codigo));
  t.Post();
}

void TJanela::cxGrid2KeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  Key = 0;
  cxGrid2DBTableView1FornedeorPropertiesButtonClick(Sender);
}

void TJanela::RxMTitulosfornecedorChange(data::TField& Sender) {
  if (Sender.IsNull() || rtl::Trim(Sender.AsString()).empty()) return;
  const double codigo = Sender.AsFloat();
  if (!fornecedorTitulosLido_ || fornecedorTitulos_ != codigo) {
    data::TQuery q(&Database1());
    q.SetSQLText("SELECT RAZAO_SOCIAL FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :C");
    q.ParamByName("C")->SetAsFloat(codigo);
    q.Open();
    if (q.IsEmpty()) {
      // The older window tells it in a box with the note's number and stops without an error.
      if (Geracao() != importacaoxml::TGeracao::Segunda)
        throw rtl::Exception("Fornecedor não existe!");
      Avisa(nNF + " - Fornecedor não existe!", "Títulos");
      rtl::Abort();
    }
    fornecedorTitulosLido_ = true;
    fornecedorTitulos_ = codigo;
    razaoSocialTitulos_ = q.Fields()[0]->Value();
  }
  data::TDataSet& t = *Sender.DataSet();
  EmEdicao(t);
  t.FieldByName("RazaoSocial")->SetValue(razaoSocialTitulos_);
}

// ------------------------------------------------------------ editing and drawing

void TJanela::cxGrid2DBTableView1InitEdit(TcxGridDBTableView*, TcxGridDBColumn*, bool& ReadOnly) {
  // Advance rows keep the supplier, due date and value of their title.
  if (Num(RxMTitulos->FieldByName("Adiantamento")->Value()) == 1) ReadOnly = true;
}

void TJanela::cxGrid2DBTableView1CustomDrawCell(TcxGridDBTableView* Sender, TcxGridDBColumn*,
                                                bool Selected, TCellStyle& Style) {
  Style.FontColor = clWindowText;
  if (Selected) {
    Style.Color = clWindow;
    Style.FontColor = clBlack;
  }
  if (Num(Sender->DataSet()->FieldByName("Adiantamento")->Value()) == 1) Style.FontColor = clBlue;
}

void TJanela::RxMTitulosCalcFields(data::TDataSet& DataSet) {
  DataSet.FieldByName("AdiantamentoDescricao")
      ->SetAsString(Num(DataSet.FieldByName("Adiantamento")->Value()) == 1 ? "Adiantamento" : "");
}

void TJanela::RxMTitulosNewRecord(data::TDataSet& DataSet) {
  DataSet.FieldByName("Adiantamento")->SetAsInteger(0);
  DataSet.FieldByName("Sequencial")->SetAsInteger(0);
}

// -------------------------------------------------------------- the expense contract

void TJanela::LimpaContrato() {
  for (TEdit* e : {edtContrato, edtParcela}) e->SetText("");
  txtContrato->SetCaption("");
  txtValor->SetCaption("");
  edtDataVencimento->Clear();
}

double TJanela::ContratoDigitado() const {
  return TextoParaValor(rtl::Trim(edtContrato->Text()), 0);
}

void TJanela::btnContratoClick(TObject*) {
  Foca(edtContrato);
  if (codFornec <= 0) {
    LimpaContrato();
    MessageDlg(kMsgFornecedor, mtWarning, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant escolhido = Pesquisa(importacaoxml::ListaContratos(codFornec));
  if (escolhido.IsNull()) return;
  edtContrato->SetText(escolhido.AsString());
  edtContratoExit(btnContrato);
}

void TJanela::edtContratoExit(TObject*) {
  const double contrato = ContratoDigitado();
  if (contrato <= 0) {
    LimpaContrato();
    return;
  }
  if (codFornec <= 0) {
    LimpaContrato();
    MessageDlg(kMsgFornecedor, mtWarning, {mbOK});
    rtl::Abort();
  }
  // A contract of another supplier is still named: only the search keeps to the issuer's.
  txtContrato->SetCaption(importacaoxml::DescricaoContrato(Database1(), contrato).value_or(""));
  Foca(edtParcela);
}

void TJanela::edtContratoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnContrato->Enabled()) btnContrato->Click();
}

void TJanela::btnParcelaClick(TObject*) {
  Foca(edtParcela);
  const double contrato = ContratoDigitado();
  if (contrato <= 0) {
    SeqTituloPagar = 0;
    MessageDlg("É necessário informar o contrato antes de pesquisar a parcela!", mtWarning, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant escolhido = Pesquisa(importacaoxml::ListaParcelas(contrato));
  if (escolhido.IsNull()) return;
  SeqTituloPagar = escolhido.AsFloat();
  NumeroTitulo = importacaoxml::NumeroTitulo(Database1(), SeqTituloPagar).value_or("");
  edtParcela->SetText(NumeroTitulo);
  edtParcelaExit(btnParcela);
}

void TJanela::edtParcelaExit(TObject*) {
  const std::string parcela = rtl::Trim(edtParcela->Text());
  if (parcela.empty()) {
    NumeroTitulo.clear();
    txtValor->SetCaption("");
    return;
  }
  const double contrato = ContratoDigitado();
  if (contrato <= 0) {
    NumeroTitulo.clear();
    txtValor->SetCaption("");
    MessageDlg("É necessário informar o contrato!", mtWarning, {mbOK});
    rtl::Abort();
  }
  const auto p = importacaoxml::ParcelaContrato(Database1(), contrato, parcela);
  if (!p) return;
  edtDataVencimento->SetDate(p->vencimento);
  NumeroTitulo = p->numero;
  txtValor->SetCaption(rtl::FormatFloat(",0.00", p->valor));
  // The detail window applies it to the note once the booking has made the note.
  if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->v_numero_titulo = p->numero;
}

void TJanela::edtParcelaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnParcela->Enabled()) btnParcela->Click();
}

void TJanela::edtDataVencimentoExit(TObject*) {
  if (contrato_despesa != 1) return;
  const double vencimento = edtDataVencimento->Empty() ? 0 : edtDataVencimento->Date().Value;
  const double entrada = edt_Data->Empty() ? 0 : edt_Data->Date().Value;
  if (vencimento < entrada) {
    MessageDlg("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento "
               "da parcela do título do contrato!",
               mtWarning, {mbOK});
    rtl::Abort();
  }
}
