// The modality window's look-ups of banks: the paying bank, the supplier's bank on the credit,
// slip and DDA pages, the Citibank branch, the bank register buttons, and the small field
// rules and clear buttons that sit among them.
#include <algorithm>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/TabelasConsultaModalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/receivables/U_Banco.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace detalhe_pagar;
using namespace modalidade_pagar;

namespace {

constexpr Word kF3 = 114;

const char* const kSqlBancoBoleto =
    "SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\"\n"
    "FROM Zelta_Fin.Banco\n"
    "WHERE Nome like :wordsearch";
const char* const kSqlBancoCredito =
    "SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
    "FROM ZELTA_FIN.BANCO WHERE\n"
    "Nome Like :WordSearch";
const char* const kSqlBancoModalidade =
    "SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\"\n"
    "FROM Zelta_Fin.Banco\n"
    "WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :wordsearch";

// The supplier's bank a modality of a stored payable starts from: the one stored on the
// modality, else the supplier's, else that of the supplier's first active account. No row
// for a payable not yet stored.
const char* const kSqlBancoFornecedorPadrao =
    "SELECT /*PRG #6018 */ NVL(NVL((SELECT MIN(M.CODIGO_BANCO_FORNECEDOR)"
    "                                FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M"
    "                               WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),"
    "                             F.CODIGO_BANCO), CC.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR"
    "  FROM ZELTA_FIN.TITULO_PAGAR T"
    "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
    "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE_ENTIDADE CC"
    "    ON CC.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)"
    "          FROM ZELTA_FIN.CONTA_CORRENTE_ENTIDADE C2"
    "         WHERE C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1)"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo";

rtl::Variant NomeBanco(const rtl::Variant& banco) {
  if (banco.IsNull()) return {};
  return BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco);
}

TSpeedButton* Botao(TForm* dono, TWinControl* pai, const std::string& nome, const char* legenda,
                    const char* dica, int x, int y, int largura) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(legenda);
  b->SetHint(dica);
  b->SetShowHint(true);
  b->SetBounds(x, y - 1, largura, 24);
  return b;
}

void AoF3(TWinControl* campo, TSpeedButton* botao) {
  campo->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
    // A button the layout or the payee's register switched off keeps the field shut.
    if (Key == kF3 && botao->Enabled()) botao->Click();
  };
}

}  // namespace

rtl::Variant detalhe_pagar::PesquisaGlobal(TComponent* dono, const std::string& sql, int resultado,
                                           bool palavra) {
  auto* p = Create<TF_PesquisaGlobal>(dono);
  struct Libera {
    TF_PesquisaGlobal* p;
    ~Libera() { p->Free(); }
  } libera{p};
  p->Query->SetSQLText(sql);
  p->ResultField = resultado;
  p->WordSearch = palavra;
  return p->Open();
}

// A page's own edit of the supplier bank: label, code, search and the bank's name in a row.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoDaPagina(TTabSheet* pagina, const std::string& sufixo,
                                                       const std::string& edit,
                                                       const std::string& botao, int x, int y,
                                                       int largura, TDBEdit*& campo,
                                                       TSpeedButton*& pesquisa) {
  data::TDataSource* ds = detalhe_.DS_Titulo_Modalidade;
  controles::Rotulo(this, pagina, "lblBancoForn" + sufixo, "Banco Fornecedor", x, y + 3, 110);
  campo = controles::Ligado<TDBEdit>(this, pagina, edit, ds, "CODIGO_BANCO_FORNECEDOR", x + 112, y,
                                     60);
  pesquisa = controles::Pesquisa(this, pagina, botao, x + 174, y);
  controles::Ligado<TDBText>(this, pagina, "txtBancoForn" + sufixo, ds, "BANCO_CREDITO", x + 202,
                             y + 3, largura, 16);
}

TF_Titulo_Pagar_Detalhe_Modalidade::TConsultasBanco& TF_Titulo_Pagar_Detalhe_Modalidade::Consultas(
    const TControlesBanco& b) {
  return consultas.at(static_cast<std::size_t>(&b - bancos.data()));
}

// ------------------------------------------------------------------------------ controls

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaConsultas() {
  SQL_FilialCitiBank = SqlFilialCitiBank();
  SQL_TipoDocUnb = SqlTipoDocGps();
  // The paying bank.
  SpeedButton6 = controles::Pesquisa(this, pnlBanco, "SpeedButton6", 132, 6);
  SpeedButton6->OnClick = [this](TObject*) { SpeedButton6Click(); };
  SpeedButton7 = Botao(this, pnlBanco, "SpeedButton7", "+", "Cadastrar Bancos", 158, 6, 24);
  SpeedButton7->OnClick = [this](TObject*) { CadastrarBancosClick(); };
  txtBancoModalidade->SetBounds(190, 9, 300, 16);
  dbeBancoModalidade->OnExit = [this](TObject*) { DBEdit2Exit(); };
  AoF3(dbeBancoModalidade, SpeedButton6);

  consultas.resize(bancos.size());
  for (std::size_t i = 0; i < bancos.size(); ++i) {
    TControlesBanco& b = bancos[i];
    TConsultasBanco& c = consultas[i];
    const int banco = b.aba->banco;
    const std::string n = b.aba->nome;
    const bool cnab = banco == 237 && b.aba->leiaute == lqCnab240;
    const bool pagfor = banco == 237 && b.aba->leiaute == lqPagfor;
    switch (banco) {
      case 237:
        c.checaCredito = pagfor ? cbNome : cbNomeOuAviso;
        break;
      case 399:
        c.checaCredito = cbNomeHSBC;
        break;
      case 1:
        c.checaCredito = cbNomeOuLimpaBB;
        break;
      case 41:
      case 422:
      case 637:
      case 756:
        c.checaCredito = cbNomeOuRecusa;
        break;
      default:
        c.checaCredito = cbNomeOuLimpa;
        break;
    }
    c.avisoBoleto = cnab;
    // The credit page's supplier bank.
    b.pesquisaBanco->SetEnabled(true);
    b.pesquisaBanco->SetHint("Pesquisa (F3)");
    b.pesquisaBanco->OnClick = [this, i](TObject*) {
      PesquisaBancoFornecedor(bancos[i].bancoFornecedor,
                              [this, i] { BancoFornecedorExit(bancos[i]); });
    };
    b.bancoFornecedor->OnExit = [this, i](TObject*) { BancoFornecedorExit(bancos[i]); };
    AoF3(b.bancoFornecedor, b.pesquisaBanco);
    // The slip page's: search, register, name, and the barcode's clear button.
    if (b.bancoBoleto) {
      TWinControl* pagina = b.bancoBoleto->Parent();
      c.pesquisaBancoBoleto = controles::Pesquisa(this, pagina, "psqBancoBoleto" + n, 182, 8);
      c.pesquisaBancoBoleto->OnClick = [this, i](TObject*) {
        PesquisaBancoFornecedor(bancos[i].bancoBoleto, [this, i] { BancoBoletoExit(bancos[i]); });
      };
      c.cadastraBanco = Botao(this, pagina, "cadBanco" + n, "+", "Cadastrar Bancos", 208, 8, 24);
      c.cadastraBanco->OnClick = [this](TObject*) { CadastrarBancosClick(); };
      if (b.lblNomeBancoBoleto)
        b.lblNomeBancoBoleto->SetBounds(236, 11, 300, 16);
      else
        b.lblNomeBancoBoleto =
            controles::Rotulo(this, pagina, "lblNomeBancoBoleto" + n, "", 236, 11, 300);
      b.bancoBoleto->OnExit = [this, i](TObject*) { BancoBoletoExit(bancos[i]); };
      AoF3(b.bancoBoleto, c.pesquisaBancoBoleto);
    }
    // Bills and taxes: the barcode's clear button, and the blocks' where the page has none.
    if (b.codBarContas) {
      TWinControl* pagina = b.codBarContas->Parent();
      b.codBarContas->SetWidth(394);
      c.limpaCodBarContas = Botao(this, pagina, "btnLimpaCodBarContas" + n, "X",
                                  "Limpar o código de barras", 516, 8, 24);
      c.limpaCodBarContas->OnClick = [this, i](TObject*) {
        LimpaCodBarClick(bancos[i].codBarContas, true);
      };
      if (!b.limpaBlocosContas && (banco == 33 || cnab || banco == 756)) {
        b.limpaBlocosContas = Botao(this, pagina, "btnLimpaLinhaDigitavel" + n, "Limpar",
                                    "Limpar a linha digitável", 545, 98, 60);
        b.limpaBlocosContas->OnClick = [this, i](TObject*) { LimpaLinhaDigitavelClick(bancos[i]); };
      }
    }
    // The favoured party's name and, on HSBC, its document.
    if (pagfor || banco == 399 || banco == 637 || banco == 41 || banco == 422)
      if (auto* e = Find<TDBEdit>("dbeFavorecido" + n))
        e->OnExit = [this](TObject*) { FavorecidoExit(); };
    if (banco == 399)
      if (auto* e = Find<TDBEdit>("dbeCnpjCpf" + n))
        e->OnExit = [this](TObject*) { DBEdit5Exit(); };
    if (pagfor) {
      edtHoraConsultaSaldo->OnExit = [this](TObject*) { HoraConsultaSaldoExit(); };
      // The DOC page's own supplier bank; a pick runs the credit page's check.
      BancoDaPagina(b.pagina[pgDoc], "Doc", "DBEdit26", "SpeedButton3", 320, 8, 240, DBEdit26,
                    SpeedButton3);
      SpeedButton3->OnClick = [this, i](TObject*) {
        PesquisaBancoFornecedor(DBEdit26, [this, i] {
          if (!rtl::Trim(bancos[i].bancoFornecedor->Text()).empty())
            BancoFornecedorExit(bancos[i]);
        });
      };
      // The name beside the code follows what is typed, as the credit page's does.
      DBEdit26->OnExit = [this, i](TObject*) { BancoFornecedorExit(bancos[i]); };
      AoF3(DBEdit26, SpeedButton3);
      BancoDaPagina(b.pagina[pgDda], "Dda", "DBEdit115", "SpeedButton4", 8, 260, 300, DBEdit115,
                    SpeedButton4);
      SpeedButton4->OnClick = [this](TObject*) {
        PesquisaBancoFornecedor(DBEdit115, [this] { DBEdit115Exit(); });
      };
      DBEdit115->OnExit = [this](TObject*) { DBEdit115Exit(); };
      AoF3(DBEdit115, SpeedButton4);
    }
    if (banco == 745) {
      dbeFilialCitiBank = Find<TDBEdit>("dbeFilialCitiBank");
      psqFilialCitiBank = controles::Pesquisa(this, pnlFilialCCCtb, "psqFilialCitiBank", 144, 3);
      lblFilialCitiBank =
          controles::Rotulo(this, pnlFilialCCCtb, "lblFilialCitiBank", "", 172, 5, 128);
      psqFilialCitiBank->OnClick = [this](TObject*) { psqFilialCitiBankClick(); };
      dbeFilialCitiBank->OnExit = [this](TObject*) { dbeFilialCitiBankExit(); };
      AoF3(dbeFilialCitiBank, psqFilialCitiBank);
    }
  }
  MontaTributosConsulta();
}

// ------------------------------------------------------------------------------ paying bank

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click() {
  if (!dbeBancoModalidade->Enabled()) return;
  Foca(dbeBancoModalidade);
  const rtl::Variant codigo = PesquisaGlobal(this, kSqlBancoModalidade, 2, true);
  if (codigo.IsNull()) return;
  Define("CODIGO_BANCO_MODALIDADE", NumeroDe(codigo));
  DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit() {
  if (!Linha().Active()) return;
  const rtl::Variant banco = Valor("CODIGO_BANCO_MODALIDADE");
  if (NumeroDe(banco) != 0) {
    if (Editando()) {
      auto q = ConsultaPagar(kSqlBancoFornecedorPadrao,
                             {{"titulo", Valor("SEQUENCIAL_TITULO_PAGAR")},
                              {"titulo_modalidade", Valor("ID_TITULO_PAGAR_MODALIDADE")}});
      if (!q->IsEmpty()) {
        data::TField* campo = Linha().FieldByName("CODIGO_BANCO_FORNECEDOR");
        // All three empty leave no bank rather than a bank 0 that no check would catch.
        const rtl::Variant padrao = q->Fields()[0]->Value();
        const bool toma = !campo->ReadOnly() && (!Inserindo() || campo->IsNull());
        if (toma && TextoDe(campo->Value()) != TextoDe(padrao))
          Define("CODIGO_BANCO_FORNECEDOR",
                 padrao.IsNull() ? padrao : rtl::Variant(NumeroDe(padrao)));
        const rtl::Variant nome = NomeBanco(Valor("CODIGO_BANCO_FORNECEDOR"));
        if (Txt("BANCO_CREDITO") != TextoDe(nome)) Define("BANCO_CREDITO", nome);
      }
    }
    const char* remessa = "REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL";
    const rtl::Variant nome = BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco, remessa);
    if (Txt("BANCO_MODALIDADE") != TextoDe(nome)) Define("BANCO_MODALIDADE", nome);
    leiaute_pagfor =
        TextoDe(BuscaValor("ZELTA_FIN.BANCO", "LEIAUTE_PAGFOR", "CODIGO_BANCO", banco, remessa));
    if (rtl::Trim(leiaute_pagfor).empty()) {
      leiaute_pagfor.clear();
      MessageDlg("Banco não Localizado! Por favor, verifique!", mtError, {mbOK});
      for (TControlesBanco& b : bancos) b.tab->SetTabVisible(false);
      rtl::Abort();
    }
  }
  MostraTabBanco();
}

// ------------------------------------------------------------------------------ supplier's bank

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedor(
    TDBEdit* campo, const std::function<void()>& saida) {
  if (!campo->Enabled() || campo->ReadOnly()) return;
  Foca(campo);
  const bool boleto = campo != DBEdit115 &&
                      std::any_of(bancos.begin(), bancos.end(), [campo](const TControlesBanco& b) {
                        return b.bancoBoleto == campo;
                      });
  const rtl::Variant codigo =
      PesquisaGlobal(this, boleto ? kSqlBancoBoleto : kSqlBancoCredito, 2, true);
  if (codigo.IsNull()) return;
  Define("CODIGO_BANCO_FORNECEDOR", NumeroDe(codigo));
  saida();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorExit(TControlesBanco& b) {
  if (!Linha().Active()) return;
  const rtl::Variant banco = Valor("CODIGO_BANCO_FORNECEDOR");
  auto nome = [&](bool ignoraErro) {
    rtl::Variant n;
    try {
      n = NomeBanco(banco);
    } catch (const std::exception&) {
      if (!ignoraErro) throw;
    }
    if (Txt("BANCO_CREDITO") != TextoDe(n)) Define("BANCO_CREDITO", n);
  };
  auto limpa = [&] {
    if (!Valor("BANCO_CREDITO").IsNull()) Define("BANCO_CREDITO", rtl::Variant());
  };
  switch (Consultas(b).checaCredito) {
    case cbNenhuma:
      break;
    case cbNome:
      nome(true);
      break;
    case cbNomeHSBC:
      if (NumeroDe(banco) != 0) nome(true);
      break;
    case cbNomeOuLimpa:
      banco.IsNull() ? limpa() : nome(false);
      break;
    case cbNomeOuLimpaBB:
      if (banco.IsNull()) break;
      nome(false);
      if (NumeroDe(banco) == 1 && !Valor("CODIGO_COMPENSACAO").IsNull())
        Define("CODIGO_COMPENSACAO", rtl::Variant());
      break;
    case cbNomeOuRecusa: {
      if (rtl::Trim(b.bancoFornecedor->Text()).empty()) break;
      const rtl::Variant n = NomeBanco(banco);
      if (n.IsNull()) {
        MessageDlg("Banco do Fornecedor não Localizado! Por favor, verifique!", mtError, {mbOK});
        limpa();
        rtl::Abort();
      }
      if (Txt("BANCO_CREDITO") != TextoDe(n)) Define("BANCO_CREDITO", n);
      break;
    }
    case cbNomeOuAviso:
      if (banco.IsNull()) {
        limpa();
        break;
      }
      nome(false);
      if (Txt("BANCO_CREDITO").empty()) {
        MessageDlg("Banco não encontrado. Verifique!", mtError, {mbOK});
        Foca(b.bancoFornecedor);
      }
      break;
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit115Exit() {
  if (!Linha().Active()) return;
  try {
    const rtl::Variant banco = Valor("CODIGO_BANCO_FORNECEDOR");
    const rtl::Variant n = NomeBanco(banco);
    if (Txt("BANCO_CREDITO") != TextoDe(n)) Define("BANCO_CREDITO", n);
    Panel14->SetVisible(!banco.IsNull() && NumeroDe(banco) != 237);
  } catch (const std::exception&) {
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoBoletoExit(TControlesBanco& b) {
  if (!Linha().Active()) return;
  const rtl::Variant banco = Valor("CODIGO_BANCO_FORNECEDOR");
  std::string nome;
  try {
    nome = TextoDe(NomeBanco(banco));
  } catch (const std::exception&) {
  }
  b.lblNomeBancoBoleto->SetCaption(nome);
  if (Consultas(b).avisoBoleto && nome.empty() && !banco.IsNull()) {
    MessageDlg("Banco não encontrado. Verifique!", mtError, {mbOK});
    Foca(b.bancoBoleto);
  }
  // A bank typed again keeps the barcode type the clerk chose for it; another bank, or a row
  // without a type, takes the bank's default where it has one.
  const bool outroBanco =
      !rtl::Trim(b.bancoBoleto->Text()).empty() && NumeroDe(banco) != NovoCodBanco;
  if (outroBanco || Valor("ID_TIPO_CODBAR").IsNull()) {
    const double padrao = banco.IsNull() ? 0 : TipoCodBarPadrao(NumeroDe(banco));
    NovoCodBanco = NumeroDe(banco);
    if (padrao > 0 && NumeroDe(Valor("ID_TIPO_CODBAR")) != padrao) Define("ID_TIPO_CODBAR", padrao);
  }
  // The type's own check ends it: it refuses an empty bank, names the type and rebuilds the
  // grid.
  for (TControlesBoleto& c : boletos)
    if (&bancos[c.banco] == &b) return TipoCodBarExit(c);
  MontaGridCamposBoleto();
}

// A refusal has shown its message and stops the check, not the layout that ran it: the tab is
// laid out whole for the entry form chosen.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChecaBancoCreditoLeiaute(TControlesBanco& b) {
  if (adiaChecasBanco_ || !Editando() || Num("CODIGO_BANCO_FORNECEDOR") <= 0) return;
  try {
    BancoFornecedorExit(b);
  } catch (const rtl::EAbort&) {
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChecaBancoBoletoLeiaute(TControlesBanco& b) {
  MontaGridCamposBoleto();
  if (adiaChecasBanco_ || !Editando() || !b.bancoBoleto ||
      rtl::Trim(b.bancoBoleto->Text()).empty())
    return;
  try {
    BancoBoletoExit(b);
  } catch (const rtl::EAbort&) {
  }
}

// ------------------------------------------------------------------------------ Citibank branch

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick() {
  Foca(dbeFilialCitiBank);
  const rtl::Variant codigo = PesquisaGlobal(this, SQL_FilialCitiBank, 1, false);
  if (codigo.IsNull()) return;
  Define("CODIGO_FILIAL", TextoDe(codigo));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit() {
  if (!MainTable || !Linha().Active() || Txt("CODIGO_FILIAL").empty()) {
    lblFilialCitiBank->SetCaption("");
    return;
  }
  auto q = ConsultaPagar("select /*PRG #6018 */ * from (" + SQL_FilialCitiBank +
                             ") F where \"Código\" = :codigo_filial",
                         {{"codigo_filial", Txt("CODIGO_FILIAL")}});
  lblFilialCitiBank->SetCaption(q->IsEmpty() ? "" : TextoDe(q->FieldByName("Filial")->Value()));
}

// ------------------------------------------------------------------------------ bank register

void TF_Titulo_Pagar_Detalhe_Modalidade::CadastrarBancosClick() {
  auto* janela = Create<TF_Banco>(this);
  struct Libera {
    TF_Banco* j;
    ~Libera() { j->Free(); }
  } libera{janela};
  janela->ShowModal();
}

// ------------------------------------------------------------------------------ field rules

void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit() {
  if (!Linha().Active() || Txt("RAZAO_SOCIAL_FAVORECIDO").empty()) return;
  if (Txt("TIPO_PESSOA_FAVORECIDO") != "F") Define("TIPO_PESSOA_FAVORECIDO", std::string("F"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit() {
  if (Linha().Active() && Valor("FINALIDADE_DOC").IsNull())
    Define("FINALIDADE_DOC", std::string("20"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::HoraConsultaSaldoExit() {
  if (!Linha().Active()) return;
  const std::string tipo = Txt("CAMPO_LIVRE");
  if (tipo != "C" && tipo != "D") Define("CAMPO_LIVRE", std::string("C"));
  Foca(AdrockRadioGroup2);
}

// ------------------------------------------------------------------------------ clear buttons

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarClick(TDBEdit* campo, bool registro) {
  campo->SetText("");
  if (registro && Editando() && !Valor("CODIGO_BARRA_BOLETO").IsNull())
    Define("CODIGO_BARRA_BOLETO", rtl::Variant());
  Foca(campo);
}
