// The modality window's slip pages: the barcode or typeable line typed or scanned, checked and
// cut into the record by the barcode type's field rows, the field grid and the barcode type.
#include <cstdlib>

#include "finance/payables/CodBarBoleto.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/receivables/RegrasBanco.h"
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace modalidade_pagar;
using detalhe_pagar::Foca;
using detalhe_pagar::Recusa;

namespace {

const char* const kAvisoBancoForn = "Informe o banco do fornecedor/pagamento para continuar!";

bool Numerico(data::TField* f) {
  return data::IsFloatType(f->DataType()) || data::IsIntegerType(f->DataType());
}

bool NumeroValido(const std::string& texto) {
  if (texto.empty()) return true;  // the column is left empty
  char* fim = nullptr;
  std::strtod(texto.c_str(), &fim);
  return fim && *fim == '\0';
}

void AvisoBancoForn(TWinControl* foco, bool& avisando) {
  if (!avisando) {
    avisando = true;
    Application->MessageBox(kAvisoBancoForn, ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    try {
      Foca(foco);
    } catch (...) {
      avisando = false;
      throw;
    }
    avisando = false;
  }
  rtl::Abort();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaCodBarBoleto() {
  data::TDataSource* ds = detalhe_.DS_Titulo_Modalidade;
  Q_Grid = Own<data::TMemoryTable>(this, "Q_Grid", "TQuery");
  Q_Grid->FieldDefs().Add("DESCRICAO_CAMPO", data::ftString, 60);
  Q_Grid->FieldDefs().Add("VALOR_CAMPO", data::ftString, 100);
  Q_Grid->FieldDefs().Add("NOME_CAMPO", data::ftString, 30);
  Q_Grid->BeforeScroll = [this](data::TDataSet&) { SetaValorCampoBoleto(false); };
  Q_Grid->AfterScroll = [this](data::TDataSet&) { SetaValorCampoBoleto(false); };
  // The rows are the type's fields: the clerk corrects values, never adds a row.
  Q_Grid->BeforeInsert = [this](data::TDataSet&) {
    if (!montandoGrade_) rtl::Abort();
  };
  DS_Grid = Own<data::TDataSource>(this, "DS_Grid", "TDataSource");
  DS_Grid->SetDataSet(Q_Grid);
  boletos.reserve(PaginasBoleto().size());
  for (const TPaginaBoleto& p : PaginasBoleto()) {
    TControlesBoleto c;
    c.pagina = &p;
    for (std::size_t i = 0; i < bancos.size(); ++i)
      if (bancos[i].aba->banco == p.banco && (p.leiaute == lqQualquer ||
                                              bancos[i].aba->leiaute == p.leiaute))
        c.banco = i;
    TControlesBanco& b = bancos[c.banco];
    const std::string n = b.aba->nome;
    const bool pagfor = p.banco == 237 && p.leiaute == lqPagfor;
    c.folha = b.pagina.count(pgLiquidacao) ? b.pagina[pgLiquidacao] : b.pagina[pgTerceiro];
    // The entry is not stored as typed: the bound edit of the page gives way to a plain one.
    if (auto* e = Find<TDBEdit>("dbeCodBarBoleto" + n)) e->SetVisible(false);
    c.codBar = new TEdit(this);
    c.codBar->SetName(p.codBar);
    c.codBar->SetParent(c.folha);
    c.codBar->SetBounds(120, 38, 360, 24);
    c.codBar->SetMaxLength(47);
    c.limpa = new TSpeedButton(this);
    const std::string limpa = p.banco == 1     ? "btnApagaCodBarBB"
                              : p.banco == 41  ? "btnBanrisulCodBarraLimpa"
                              : p.banco == 422 ? "btnSafraCodBarraLimpa"
                              : p.banco == 637 ? "btnSofisaCodBarraLimpa"
                              : p.banco == 756 ? "SpBCodigoBarraSicoob"
                                               : "btnLimpaCodBar" + n;
    c.limpa->SetName(limpa);
    c.limpa->SetParent(c.folha);
    c.limpa->SetCaption("Limpar");
    c.limpa->SetHint("Limpar o código de barras");
    c.limpa->SetBounds(484, 37, 60, 26);
    if (pagfor) {
      rg_Linha_Barra = new TRadioGroup(this);
      rg_Linha_Barra->SetName("rg_Linha_Barra");
      rg_Linha_Barra->SetParent(c.folha);
      rg_Linha_Barra->SetCaption(" Tipo Lay-Out ");
      rg_Linha_Barra->SetBounds(548, 2, 210, 74);
      rg_Linha_Barra->Items()->Add("Código de Barra");
      rg_Linha_Barra->Items()->Add("Linha Digitável");
      rg_Linha_Barra->SetItemIndex(0);
      rg_Linha_Barra->OnClick = [this](TObject*) { rg_Linha_BarraClick(); };
      lb_Linha_Barra = b.lblCodBarBoleto;
      c.grupo = rg_Linha_Barra;
    } else {
      c.grupo = b.leiauteBoleto;
    }
    c.rotuloGrupo = b.lblCodBarBoleto;
    c.bancoForn = b.bancoBoleto;
    controles::Rotulo(this, c.folha, "lblTipoCodBarBoleto" + n, "Tipo", 240, 71, 36);
    c.tipo = controles::Ligado<TDBEdit>(this, c.folha, p.tipo, ds, "ID_TIPO_CODBAR", 278, 68, 50);
    c.pesquisaTipo = controles::Pesquisa(this, c.folha, p.pesquisaTipo, 330, 68);
    c.rotuloTipo = b.lblTipoCodBar;
    if (c.rotuloTipo) c.rotuloTipo->SetBounds(358, 71, 185, c.rotuloTipo->Height());
    else c.rotuloTipo = controles::Rotulo(this, c.folha, p.rotuloTipo, "", 358, 71, 185);
    // The field grid below the page's groups: each row the field's name and its value.
    c.grade = new TDBCtrlGrid(this);
    c.grade->SetName("grdCamposBoleto" + n);
    c.grade->SetParent(c.folha);
    c.grade->SetRowCount(4);
    c.grade->SetPanelHeight(25);
    c.grade->SetBounds(8, 228, 540, 100);
    controles::Ligado<TDBText>(this, c.grade->Panel(), "txtDescricaoCampo" + n, DS_Grid,
                               "DESCRICAO_CAMPO", 4, 5, 180, 16);
    c.valorGrade = controles::Ligado<TDBEdit>(
        this, c.grade->Panel(), p.banco == 756 ? std::string("DBEdit184") : "dbeCampoBoleto" + n,
        DS_Grid, "VALOR_CAMPO", 190, 1, 320);
    if (p.banco == 756) DBEdit184 = c.valorGrade;
    c.grade->SetDataSource(DS_Grid);
    const std::size_t indice = boletos.size();
    c.codBar->OnExit = [this, indice](TObject*) { CodBarBoletoExit(boletos[indice]); };
    c.codBar->OnKeyDown = [this, indice](TObject*, Word& Key, TShiftState) {
      CodBarBoletoKeyDown(boletos[indice], Key);
    };
    c.tipo->OnExit = [this, indice](TObject*) { TipoCodBarExit(boletos[indice]); };
    if (p.banco != 756)
      c.tipo->OnKeyDown = [this, indice](TObject*, Word& Key, TShiftState) {
        TipoCodBarKeyDown(boletos[indice], Key);
      };
    c.pesquisaTipo->OnClick = [this, indice](TObject*) {
      TipoCodBarPesquisaClick(boletos[indice]);
    };
    c.limpa->OnClick = [this, indice](TObject*) { LimpaCodBarBoletoClick(boletos[indice]); };
    if (p.banco == 756) c.valorGrade->OnExit = [this](TObject*) { DBEdit184Exit(); };
    else c.valorGrade->OnExit = [this](TObject*) { SetaValorCampoBoleto(false); };
    boletos.push_back(c);
  }
}

// A grid without rows would show only its scroll bar: it shows while the type has fields.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraGradesBoleto() {
  const bool linhas = Q_Grid->Active() && !Q_Grid->IsEmpty();
  for (TControlesBoleto& c : boletos) c.grade->SetVisible(linhas);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::IniciaCodBarBoleto() {
  Q_Grid->Close();
  MostraGradesBoleto();
  for (TControlesBoleto& c : boletos) {
    // Banrisul, Safra, Sofisa and SICOOB keep the entry; SICOOB alone goes back to the barcode.
    if (!c.pagina->exigeBancoForn) c.codBar->SetText("");
    if (!c.pagina->exigeBancoForn || c.pagina->banco == 756) c.grupo->SetItemIndex(0);
  }
}

TControlesBoleto* TF_Titulo_Pagar_Detalhe_Modalidade::Boleto(int banco, int leiaute) {
  for (TControlesBoleto& c : boletos)
    if (c.pagina->banco == banco && (leiaute == lqQualquer || c.pagina->leiaute == leiaute))
      return &c;
  return nullptr;
}

TControlesBoleto* TF_Titulo_Pagar_Detalhe_Modalidade::BoletoAtual() {
  if (!Linha().Active()) return nullptr;
  const TPaginaBoleto* p =
      PaginaBoletoDoBanco(static_cast<int>(Num("CODIGO_BANCO_MODALIDADE")), leiaute_pagfor);
  if (!p) return nullptr;
  for (TControlesBoleto& c : boletos)
    if (c.pagina == p) return &c;
  return nullptr;
}

// ------------------------------------------------------------------------------ entry

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoExit(TControlesBoleto& c) {
  if (&c != BoletoAtual()) return;
  const std::string texto = c.codBar->Text();
  if (c.pagina->exigeBancoForn && c.bancoForn && rtl::Trim(c.bancoForn->Text()).empty() &&
      !rtl::Trim(texto).empty())
    AvisoBancoForn(c.bancoForn, avisandoBancoForn_);
  const TTipoEntrada tipo = c.grupo->ItemIndex() == 1 ? teLinhaDigitavel : teCodigoBarra;
  if (ModalidadeChecada(*c.pagina, Txt("MODALIDADE_PAGAMENTO")) && !texto.empty() &&
      texto != "!") {
    if (auto r = ChecaEntradaBoleto(tipo, texto)) Recusa(c.codBar, r->texto, r->tipo);
    // Santander keeps the barcode itself.
    if (c.pagina->banco == 33) {
      if (tipo == teLinhaDigitavel) {
        const auto codigo = LinhaDigitavelParaCodBarra(texto);
        if (const TRecusa* r = std::get_if<TRecusa>(&codigo)) Recusa(c.codBar, r->texto, r->tipo);
        Define("CODIGO_BARRA_BOLETO", std::get<std::string>(codigo));
      } else {
        Define("CODIGO_BARRA_BOLETO", texto);
      }
    }
  }
  if (tipo == teLinhaDigitavel) {
    Word enter = VK_RETURN;
    CodBarBoletoKeyDown(c, enter);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoKeyDown(TControlesBoleto& c, Word& Key) {
  if (Key != VK_RETURN) return;
  const std::string texto =
      c.pagina->banco == 745 ? rtl::Trim(c.codBar->Text()) : c.codBar->Text();
  if (!texto.empty() && texto != "!") SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
  TControlesBoleto* c = BoletoAtual();
  if (!c) return;
  const std::string texto = c->codBar->Text();
  if (texto.empty() || texto == "!") return;
  try {
    std::vector<TCampoBoleto> campos;
    {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO FROM ZELTA_FIN.V_CONFIG_BOLETO"
          " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = :TIPO ORDER BY ORDEM");
      q.ParamByName("ID_TIPO_CODBAR")->SetValue(Valor("ID_TIPO_CODBAR"));
      q.ParamByName("TIPO")->SetValue(static_cast<std::int64_t>(c->grupo->ItemIndex()));
      q.Open();
      for (; !q.Eof(); q.Next())
        campos.push_back({rtl::UpperCase(rtl::Trim(q.FieldByName("NOME_CAMPO")->AsString())),
                          q.FieldByName("DESCRICAO")->AsString(),
                          static_cast<int>(q.FieldByName("POSICAO")->AsInteger()),
                          static_cast<int>(q.FieldByName("TAMANHO")->AsInteger())});
    }
    if (!campos.empty()) {
      // Only the record's own columns, as the data dictionary lists them, are written.
      for (const TCampoBoleto& campo : campos)
        if (!NomeCampoModalidadeValido(campo.nome) || !Linha().FindField(campo.nome))
          Recusa(c->codBar, "Nome de Campo Inválido!", mtError);
      const auto r = CortaCodBar(campos, texto);
      if (const TRecusa* recusa = std::get_if<TRecusa>(&r)) {
        MessageDlg(recusa->texto, recusa->tipo, {mbOK});
        rtl::Abort();
      }
      // Every piece is converted before the first column changes: a bad one cuts nothing.
      std::vector<std::pair<data::TField*, rtl::Variant>> valores;
      for (const auto& [nome, pecas] : std::get<TCorte>(r).colunas) {
        data::TField* f = Linha().FieldByName(nome);
        rtl::Variant v;
        if (nome == "VALOR_DOCUMENTO") {
          const auto valor = ValorEmCentavos(pecas);
          if (!valor)
            Recusa(c->codBar,
                   "Atenção! O valor do documento lido do código de barras não é numérico!",
                   mtError);
          v = *valor;
        } else if (Numerico(f)) {
          if (!NumeroValido(pecas))
            Recusa(c->codBar, "Atenção! O campo " + nome + " lido do código de barras não é"
                              " numérico!",
                   mtError);
          if (!pecas.empty()) v = std::strtod(pecas.c_str(), nullptr);
        } else if (!pecas.empty()) {
          v = pecas;
        }
        valores.emplace_back(f, v);
      }
      for (auto& [f, v] : valores) f->SetValue(rtl::Variant());
      for (auto& [f, v] : valores) f->SetValue(v);
    }
  } catch (...) {
    MontaGridCamposBoleto();
    throw;
  }
  MontaGridCamposBoleto();
}

// ------------------------------------------------------------------------------ field grid

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto() {
  TControlesBoleto* c = BoletoAtual();
  if (!c || Valor("ID_TIPO_CODBAR").IsNull()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DESCRICAO, NOME_CAMPO, MIN(ORDEM) ORDEM FROM ZELTA_FIN.V_CONFIG_BOLETO"
      " WHERE NVL(ID_TIPO_CODBAR, 0) = :ID_TIPO_CODBAR AND TIPO = :TIPO"
      " GROUP BY DESCRICAO, NOME_CAMPO ORDER BY 3, 1");
  q.ParamByName("ID_TIPO_CODBAR")->SetValue(Valor("ID_TIPO_CODBAR"));
  q.ParamByName("TIPO")->SetValue(static_cast<std::int64_t>(c->grupo->ItemIndex()));
  q.Open();
  montandoGrade_ = true;
  try {
    if (Q_Grid->Active()) Q_Grid->EmptyTable();
    else Q_Grid->CreateDataSet();
    for (; !q.Eof(); q.Next()) {
      const std::string nome = rtl::UpperCase(rtl::Trim(q.FieldByName("NOME_CAMPO")->AsString()));
      data::TField* f = Linha().FindField(nome);
      // A row naming no column of the record is left out; its cut was refused.
      if (!f || !NomeCampoModalidadeValido(nome)) continue;
      std::string valor;
      if (data::IsFloatType(f->DataType())) valor = rtl::FormatFloat("0.##", f->AsFloat());
      else valor = f->IsNull() || f->AsString().empty() ? " " : f->AsString();
      Q_Grid->Append();
      Q_Grid->FieldByName("DESCRICAO_CAMPO")->SetAsString(q.FieldByName("DESCRICAO")->AsString());
      Q_Grid->FieldByName("VALOR_CAMPO")->SetAsString(valor);
      Q_Grid->FieldByName("NOME_CAMPO")->SetAsString(nome);
      Q_Grid->Post();
    }
    Q_Grid->First();
  } catch (...) {
    montandoGrade_ = false;
    MostraGradesBoleto();
    throw;
  }
  montandoGrade_ = false;
  MostraGradesBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
  if (montandoGrade_ || !Editando() || !Q_Grid || !Q_Grid->Active() || Q_Grid->IsEmpty()) return;
  auto escreve = [this] {
    if (Q_Grid->Editing()) Q_Grid->Post();
    const std::string nome = Q_Grid->FieldByName("NOME_CAMPO")->AsString();
    if (nome.empty() || !Linha().FindField(nome)) return;
    Linha().FieldByName(nome)->SetAsString(Q_Grid->FieldByName("VALOR_CAMPO")->AsString());
  };
  if (!todosCampos) {
    escreve();
    return;
  }
  montandoGrade_ = true;
  try {
    for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) escreve();
  } catch (...) {
    montandoGrade_ = false;
    throw;
  }
  montandoGrade_ = false;
}

// SICOOB's value column: the current row's value into its field.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit184Exit() {
  SetaValorCampoBoleto(false);
}

// ------------------------------------------------------------------------------ barcode type

double TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(double codigoBanco) {
  const rtl::Variant v = ValorConsulta(
      "SELECT ID_TIPO_CODBAR FROM ZELTA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :BANCO"
      " AND CODIGO_BARRA_PADRAO = 1 ORDER BY ID_TIPO_CODBAR",
      {{"BANCO", codigoBanco}});
  return v.IsNull() ? 0 : v.AsFloat();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(TControlesBoleto& c) {
  if (&c != BoletoAtual()) return;
  if (Valor("CODIGO_BANCO_FORNECEDOR").IsNull()) AvisoBancoForn(c.bancoForn, avisandoBancoForn_);
  auto descricao = [&] {
    const rtl::Variant d = ValorConsulta(
        "SELECT DESCRICAO FROM ZELTA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :TIPO"
        " AND CODIGO_BANCO = :BANCO",
        {{"TIPO", Valor("ID_TIPO_CODBAR")}, {"BANCO", Valor("CODIGO_BANCO_FORNECEDOR")}});
    c.rotuloTipo->SetCaption(d.IsNull() ? "" : d.AsString());
  };
  if (c.pagina->exigeBancoForn) {
    descricao();
  } else {
    try {
      descricao();
    } catch (const rtl::Exception&) {
    }
  }
  MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPesquisaClick(TControlesBoleto& c) {
  if (c.pagina->banco == 1 && Valor("CODIGO_BANCO_FORNECEDOR").IsNull()) {
    Foca(c.bancoForn);
    return;
  }
  Foca(c.tipo);
  auto* p = Create<TF_PesquisaGlobal>(this);
  struct Libera {
    TF_PesquisaGlobal* p;
    ~Libera() { p->Free(); }
  } libera{p};
  p->Query->SetSQLText(
      "SELECT DESCRICAO \"Descrição\", ID_TIPO_CODBAR \"Código\" FROM ZELTA_FIN.TIPO_CODBAR"
      " WHERE CODIGO_BANCO = :CODIGO_BANCO AND UPPER(DESCRICAO) LIKE :WordSearch"
      " ORDER BY DESCRICAO");
  p->Query->ParamByName("CODIGO_BANCO")->SetValue(Valor("CODIGO_BANCO_FORNECEDOR"));
  p->ResultField = 2;
  p->WordSearch = true;
  const rtl::Variant tipo = p->Open();
  if (tipo.IsNull()) return;
  Define("ID_TIPO_CODBAR", tipo);
  TipoCodBarExit(c);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarKeyDown(TControlesBoleto& c, Word& Key) {
  if (Key != VK_F3) return;
  const int banco = c.pagina->banco;
  const bool pode = banco == 1 ? c.tipo->Enabled()
                    : banco == 41 || banco == 422 || banco == 637 ? c.pesquisaTipo->Visible()
                                                                  : c.pesquisaTipo->Enabled();
  if (pode) TipoCodBarPesquisaClick(c);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarBoletoClick(TControlesBoleto& c) {
  c.codBar->SetText("");
  Foca(c.codBar);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rg_Linha_BarraClick() {
  const int item = rg_Linha_Barra->ItemIndex();
  if (item >= 0) lb_Linha_Barra->SetCaption(rg_Linha_Barra->Items()->Get(item));
  TControlesBoleto* c = Boleto(237, lqPagfor);
  if (Valor("CODIGO_BANCO_FORNECEDOR").IsNull() || c != BoletoAtual()) {
    MontaGridCamposBoleto();
    return;
  }
  // The payee bank stands: its exit keeps or settles the type and ends in the type's check.
  BancoBoletoExit(bancos[c->banco]);
}
