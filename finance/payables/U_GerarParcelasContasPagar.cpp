#include "finance/payables/U_GerarParcelasContasPagar.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace detalhe_pagar;

namespace {

constexpr const char* kDigiteQuantidade = "Digite a quantidade de parcelas !";

bool InteiroDe(const std::string& texto, long long& valor) {
  if (texto.empty()) return false;
  size_t i = (texto[0] == '-' || texto[0] == '+') ? 1 : 0;
  if (i == texto.size()) return false;
  for (size_t j = i; j < texto.size(); ++j)
    if (texto[j] < '0' || texto[j] > '9') return false;
  try {
    valor = std::stoll(texto);
  } catch (const std::out_of_range&) {
    return false;
  }
  return true;
}

// The columns an instalment takes unchanged from its source.
constexpr const char* kColunasCopiadas =
    "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO,"
    " DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA,"
    " CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO,"
    " SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, VALOR_JUROS, OBSERVACAO,"
    " MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,"
    " CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR,"
    " TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO,"
    " DIGITO_CODIGO_BARRA, NOSSO_NUMERO";

}  // namespace

// ------------------------------------------------------------------------------ rules

TNumeroParcelaPagar DivideNumeroParcelaPagar(const std::string& numero) {
  TNumeroParcelaPagar n;
  std::string w = numero;
  std::replace(w.begin(), w.end(), '/', '-');
  const size_t primeiro = w.find('-');
  if (primeiro == std::string::npos) {
    // The whole number is the first instalment's.
    n.Prefixo = numero;
    n.Contador = 2;
    return n;
  }
  const size_t segundo = w.find('-', primeiro + 1);
  n.Prefixo = numero.substr(0, primeiro);
  std::string parte;
  if (segundo == std::string::npos) {
    parte = w.substr(primeiro + 1, 100);
  } else {
    parte = w.substr(primeiro + 1, segundo - primeiro - 1);
    n.Sufixo = numero.substr(std::min(segundo + 1, numero.size()), 100);
  }
  parte = rtl::Trim(parte);
  if (parte.empty()) parte = "1";
  long long v = 0;
  n.Contador = InteiroDe(parte, v) ? v + 1 : 1;
  return n;
}

std::string NumeroParcelaPagar(const TNumeroParcelaPagar& n, int i) {
  std::string s = n.Prefixo + "-" + std::to_string(n.Contador + i - 1);
  if (!n.Sufixo.empty()) s += "/" + n.Sufixo;
  return s;
}

rtl::TDateTime VencimentoParcelaPagar(TModoVencimento modo, rtl::TDateTime base, int i, int dias,
                                      int diaFixo) {
  base = rtl::DateOf(base);
  switch (modo) {
    case TModoVencimento::DataFixa:
      return base;
    case TModoVencimento::ProjecaoDias:
      return base + static_cast<double>(dias) * i;
    case TModoVencimento::DiaFixo:
      break;
  }
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(base, ano, mes, dia);
  const bool fimDoMes = dia == rtl::DaysInMonth(ano, mes);
  int m = mes - 1 + i;
  ano += m / 12;
  mes = m % 12 + 1;
  const int ultimo = rtl::DaysInMonth(ano, mes);
  if (diaFixo >= 1 && diaFixo <= 31)
    dia = std::min(diaFixo, ultimo);
  else
    dia = fimDoMes ? ultimo : std::min(dia, ultimo);
  return rtl::EncodeDate(ano, mes, dia);
}

std::vector<double> RateioParcelaPagar(const std::vector<double>& origem, double valor) {
  if (origem.empty()) return {};
  const double total = std::accumulate(origem.begin(), origem.end(), 0.0);
  if (Arredonda(2, total) == Arredonda(2, valor) || total == 0) return origem;
  std::vector<double> r;
  r.reserve(origem.size());
  for (double v : origem) r.push_back(Arredonda(2, v * valor / total));
  const double resto = Arredonda(2, valor - std::accumulate(r.begin(), r.end(), 0.0));
  auto maior = std::max_element(r.begin(), r.end(),
                                [](double a, double b) { return std::fabs(a) < std::fabs(b); });
  *maior = Arredonda(2, *maior + resto);
  return r;
}

// ------------------------------------------------------------------------------ dialog

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* AOwner,
                                                         TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_Single_Form(AOwner), detalhe_(detalhe) {
  SetName("F_GerarParcelasContasPagar");
  SetCaption("Gerar Parcelas Contas Pagar");
  SetClientWidth(460);
  SetClientHeight(330);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  auto* painel = new TPanel(this);
  painel->SetName("Panel1");
  painel->SetParent(this);
  painel->SetAlign(alClient);
  painel->SetBevelOuter(bvNone);
  painel->SetCaption("");

  controles::Rotulo(this, painel, "Label1", "Parcelas", 12, 12, 100);
  Edit1 = controles::Campo(this, painel, "Edit1", 12, 30, 70);
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };

  AdrockRadioGroup1 = new TRadioGroup(this);
  AdrockRadioGroup1->SetName("AdrockRadioGroup1");
  AdrockRadioGroup1->SetParent(painel);
  AdrockRadioGroup1->SetCaption("Vencimentos");
  AdrockRadioGroup1->SetBounds(120, 8, 160, 92);
  for (const char* m : {"Data Fixa", "Dia Fixo", "Projeção Dias"})
    AdrockRadioGroup1->Items()->Add(m);
  AdrockRadioGroup1->ItemsChanged();
  AdrockRadioGroup1->OnClick = [this](TObject* s) { AdrockRadioGroup1Click(s); };

  cxDateEdit1 = new TcxDateEdit(this);
  cxDateEdit1->SetName("cxDateEdit1");
  cxDateEdit1->SetParent(painel);
  cxDateEdit1->SetBounds(296, 30, 120, 22);
  Label2 = controles::Rotulo(this, painel, "Label2", "Prazo", 296, 12, 100);
  Edit2 = controles::Campo(this, painel, "Edit2", 296, 30, 70);
  Edit2->SetText("30");
  Label9 = controles::Rotulo(this, painel, "Label9", "Dia", 296, 12, 100);
  edtDiaFixo = controles::Campo(this, painel, "edtDiaFixo", 296, 30, 50);

  controles::Rotulo(this, painel, "Label6", "Valor Parcela", 12, 112, 100);
  Label7 = controles::Rotulo(this, painel, "Label7", "", 120, 112, 120);

  cxRadioGroup1 = new TRadioGroup(this);
  cxRadioGroup1->SetName("cxRadioGroup1");
  cxRadioGroup1->SetParent(painel);
  cxRadioGroup1->SetCaption("Origem");
  cxRadioGroup1->SetBounds(12, 140, 160, 70);
  for (const char* o : {"Manter  Origem", "Previsão"}) cxRadioGroup1->Items()->Add(o);
  cxRadioGroup1->ItemsChanged();
  cxRadioGroup1->OnClick = [this](TObject* s) { cxRadioGroup1Click(s); };

  pnlPrevisao = new TPanel(this);
  pnlPrevisao->SetName("pnlPrevisao");
  pnlPrevisao->SetParent(painel);
  pnlPrevisao->SetCaption("");
  pnlPrevisao->SetBounds(180, 140, 270, 100);
  controles::Rotulo(this, pnlPrevisao, "Label8", "Local", 6, 8, 60);
  EditEmpresaLocal = controles::Campo(this, pnlPrevisao, "EditEmpresaLocal", 66, 4, 50);
  B_Local = controles::Pesquisa(this, pnlPrevisao, "B_Local", 118, 4);
  Label10 = controles::Rotulo(this, pnlPrevisao, "Label10", "", 6, 32, 258);
  controles::Rotulo(this, pnlPrevisao, "Label11", "Emissão", 6, 60, 60);
  cxDateEdit2 = new TcxDateEdit(this);
  cxDateEdit2->SetName("cxDateEdit2");
  cxDateEdit2->SetParent(pnlPrevisao);
  cxDateEdit2->SetBounds(66, 56, 120, 22);
  B_Local->OnClick = [this](TObject* s) { B_LocalClick(s); };
  EditEmpresaLocal->OnExit = [this](TObject* s) { EditEmpresaLocalExit(s); };
  EditEmpresaLocal->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && B_Local->Enabled()) B_Local->Click();
  };

  B_OK = controles::Botao(this, painel, "B_OK", "&OK", 350, 250, 100);
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  AdrockRadioGroup1->SetItemIndex(2);
  cxRadioGroup1->SetItemIndex(0);
}

void TF_GerarParcelasContasPagar::Prepara(double valor, const rtl::Variant& vencimentoOriginal) {
  Edit1->SetText("1");
  Label7->SetCaption(rtl::FormatFloat("##,###,##0.00", valor));
  vencimentoOriginal_ = vencimentoOriginal;
  if (!vencimentoOriginal.IsNull())
    cxDateEdit1->SetDate(rtl::TDateTime(vencimentoOriginal.AsFloat()));
  AdrockRadioGroup1->SetItemIndex(2);
}

void TF_GerarParcelasContasPagar::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  long long n = 0;
  if (InteiroDe(rtl::Trim(Edit1->Text()), n)) Edit1->SetText(std::to_string(n));
  v_new_sequencial = 0;
  cxRadioGroup1->SetItemIndex(0);
  pnlPrevisao->SetVisible(false);
  AdrockRadioGroup1Click(AdrockRadioGroup1);
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TObject*) {
  const int modo = AdrockRadioGroup1->ItemIndex();
  cxDateEdit1->SetVisible(modo == 0);
  if (modo == 0 && !vencimentoOriginal_.IsNull())
    cxDateEdit1->SetDate(rtl::TDateTime(vencimentoOriginal_.AsFloat()));
  Label9->SetVisible(modo == 1);
  edtDiaFixo->SetVisible(modo == 1);
  Label2->SetVisible(modo == 2);
  Edit2->SetVisible(modo == 2);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TObject*) {
  const bool previsao = cxRadioGroup1->ItemIndex() == 1;
  pnlPrevisao->SetVisible(previsao);
  if (!previsao) return;
  EditEmpresaLocal->SetText(detalhe_.Txt("CODIGO_EMPRESA_LOCAL"));
  Label10->SetCaption(detalhe_.Txt("RAZAO_SOCIAL_LOCAL"));
  const rtl::Variant emissao = detalhe_.Campo("DATA_EMISSAO");
  if (emissao.IsNull())
    cxDateEdit2->Clear();
  else
    cxDateEdit2->SetDate(rtl::TDateTime(emissao.AsFloat()));
}

void TF_GerarParcelasContasPagar::Edit1Exit(TObject*) {
  if (rtl::Trim(Edit1->Text()).empty()) Recusa(Edit1, kDigiteQuantidade, mtError);
}

void TF_GerarParcelasContasPagar::B_LocalClick(TObject*) {
  const rtl::Variant v =
      Pesquisa5(this,
                "SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\""
                " FROM ZELTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN"
                " (SELECT EP.CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS EP)",
                1, 2, 3);
  if (v.IsNull()) return;
  EditEmpresaLocal->SetText(v.AsString());
  EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TObject*) {
  const std::string codigo = rtl::Trim(EditEmpresaLocal->Text());
  long long n = 0;
  rtl::Variant nome;
  if (InteiroDe(codigo, n))
    nome = BuscaValor("zelta_fis.empresa", "Razao_social", "codigo_empresa", n);
  Label10->SetCaption(nome.IsNull() ? std::string() : nome.AsString());
}

void TF_GerarParcelasContasPagar::CopiaRateioParcela(double valor, double novo, double origem) {
  auto existentes = ConsultaPagar(
      "SELECT COUNT(*) FROM ZELTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", novo}});
  if (NumeroDe(existentes->Fields()[0]->Value()) > 0) return;
  auto linhas = ConsultaPagar(
      "SELECT CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ORIGEM, ID_HISTORICO"
      "  FROM ZELTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T"
      " ORDER BY ID_CUSTO_TITULO_PAGAR",
      {{"T", origem}});
  std::vector<double> valores;
  for (linhas->First(); !linhas->Eof(); linhas->Next())
    valores.push_back(NumeroDe(linhas->FieldByName("VALOR")->Value()));
  const std::vector<double> novos = RateioParcelaPagar(valores, valor);
  data::TQuery ins(&Database1());
  ins.SetSQLText(
      "INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
      " CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ORIGEM, ID_HISTORICO)"
      " VALUES (ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :T, :O, :E, :V, :M, :H)");
  size_t i = 0;
  for (linhas->First(); !linhas->Eof(); linhas->Next(), ++i) {
    ins.ParamByName("T")->SetValue(novo);
    ins.ParamByName("O")->SetValue(linhas->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    ins.ParamByName("E")->SetValue(linhas->FieldByName("CODIGO_EMPENHO")->Value());
    ins.ParamByName("V")->SetValue(novos[i]);
    ins.ParamByName("M")->SetValue(linhas->FieldByName("ORIGEM")->Value());
    ins.ParamByName("H")->SetValue(linhas->FieldByName("ID_HISTORICO")->Value());
    ins.ExecSQL();
  }
}

void TF_GerarParcelasContasPagar::B_OKClick(TObject*) {
  const std::string texto = rtl::Trim(Edit1->Text());
  if (texto.empty()) Recusa(Edit1, kDigiteQuantidade, mtError);
  long long quantidade = 0;
  if (!InteiroDe(texto, quantidade))
    throw rtl::EConvertError("'" + texto + "' não é um número inteiro válido");
  if (quantidade < 1) Recusa(Edit1, kDigiteQuantidade, mtError);
  if (MessageDlg("Confirma a criação das parcelas?", mtConfirmation, {mbYes, mbNo}) != mrYes) {
    Foca(Edit1);
    return;
  }
  if (detalhe_.AtivaOuDesativa && detalhe_.Campo("DATA_BAIXA").IsNull() && detalhe_.Editando())
    detalhe_.Grava();

  const double origem = detalhe_.Num("SEQUENCIAL_TITULO_PAGAR");
  const std::string origemTitulo = detalhe_.Txt("ORIGEM");
  const bool previsao = cxRadioGroup1->ItemIndex() == 1;
  const std::string novaOrigem = previsao ? std::string("P") : origemTitulo;
  const int modo = AdrockRadioGroup1->ItemIndex();
  const TModoVencimento modoVencimento = modo == 0   ? TModoVencimento::DataFixa
                                         : modo == 1 ? TModoVencimento::DiaFixo
                                                     : TModoVencimento::ProjecaoDias;
  long long dias = 0, diaFixo = 0;
  if (modoVencimento == TModoVencimento::ProjecaoDias && !InteiroDe(rtl::Trim(Edit2->Text()), dias))
    throw rtl::EConvertError("'" + Edit2->Text() + "' não é um número inteiro válido");
  if (modoVencimento == TModoVencimento::DiaFixo) InteiroDe(rtl::Trim(edtDiaFixo->Text()), diaFixo);
  const rtl::Variant baseCampo = modoVencimento == TModoVencimento::DataFixa
                                    ? (cxDateEdit1->Empty() ? rtl::Variant()
                                                            : rtl::Variant(cxDateEdit1->Date()))
                                    : detalhe_.Campo("DATA_VENCIMENTO_ORIGINAL");
  // No date counts from day zero: an instalment of 1900 is no instalment.
  if (baseCampo.IsNull()) {
    MessageDlg("Atenção! Informe a data de vencimento! ", mtInformation, {mbOK});
    return;
  }
  const rtl::TDateTime base(baseCampo.AsFloat());
  // Every instalment falls due on or after the title's issue, checked before any is written.
  const rtl::Variant emissaoTitulo = detalhe_.Campo("DATA_EMISSAO");
  if (!emissaoTitulo.IsNull())
    for (int i = 1; i <= quantidade; ++i)
      if (std::floor(VencimentoParcelaPagar(modoVencimento, base, i, static_cast<int>(dias),
                                            static_cast<int>(diaFixo))
                         .Value) < std::floor(emissaoTitulo.AsFloat())) {
        MessageDlg(
            "Atenção! A data de vencimento da parcela não pode ser anterior à data de emissão do "
            "título!",
            mtWarning, {mbOK});
        return;
      }
  TNumeroParcelaPagar numeracao;

  for (int i = 1; i <= quantidade; ++i) {
    const rtl::TDateTime vencimento = VencimentoParcelaPagar(
        modoVencimento, base, i, static_cast<int>(dias), static_cast<int>(diaFixo));
    detalhe_.Verifica_Rateio();
    rtl::Variant local = detalhe_.Campo("CODIGO_EMPRESA_LOCAL");
    rtl::Variant emissao = detalhe_.Campo("DATA_EMISSAO");
    if (previsao) {
      const std::string codigo = rtl::Trim(EditEmpresaLocal->Text());
      if (codigo.empty())
        Recusa(EditEmpresaLocal, "É necessário informar a Empresa Local!  ", mtError);
      if (cxDateEdit2->Empty())
        Recusa(cxDateEdit2, "É necessário informar data de Emissão!  ", mtError);
      long long n = 0;
      if (!InteiroDe(codigo, n))
        throw rtl::EConvertError("'" + codigo + "' não é um número inteiro válido");
      local = n;
      emissao = cxDateEdit2->Date();
    }
    const double novo = static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_TITULO_PAGAR"));
    v_new_sequencial = novo;
    auto fonte = ConsultaPagar(
        "SELECT T.VALOR, T.NUMERO_TITULO, T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_EMPRESA,"
        " T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_FORNECEDOR"
        "  FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T",
        {{"T", origem}});
    const rtl::Variant nota = fonte->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    // An inbound note's payables stay within the note, forecasts aside.
    const bool limitada = novaOrigem != "P" && !nota.IsNull();
    double valor = NumeroDe(fonte->FieldByName("VALOR")->Value());
    if (i == 1)
      numeracao = DivideNumeroParcelaPagar(fonte->FieldByName("NUMERO_TITULO")->AsString());
    v_numero_titulo = NumeroParcelaPagar(numeracao, i);
    bool duplicado = false, excedido = false;
    try {
      data::EmPasso(Database1(), [&] {
        // What the note still owes, read under its lock (taken before the title's, as the
        // note's own add takes it): two clerks cannot both spend one rest.
        if (limitada) {
          auto resto = ConsultaPagar(
              "SELECT N.VALOR_TOTAL - (SELECT NVL(SUM(T.VALOR), 0) FROM ZELTA_FIN.TITULO_PAGAR T"
              " WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
              "  FROM ZELTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N FOR UPDATE",
              {{"N", nota}});
          const double r =
              resto->IsEmpty() ? 0 : Arredonda(2, NumeroDe(resto->Fields()[0]->Value()));
          if (r <= 0) {
            excedido = true;
            return;
          }
          // Each instalment takes what is left when that is less; the last takes the whole rest.
          if (i == quantidade || r < valor) {
            valor = r;
            Label7->SetCaption(rtl::FormatFloat("0.00", valor));
          }
        }
        // The source held for the step: two clerks repeating one title take their turns, and
        // the second meets the first one's numbers.
        auto trava = ConsultaPagar(
            "SELECT SEQUENCIAL_TITULO_PAGAR FROM ZELTA_FIN.TITULO_PAGAR"
            " WHERE SEQUENCIAL_TITULO_PAGAR = :T FOR UPDATE",
            {{"T", origem}});
        if (trava->IsEmpty())
          throw rtl::Exception(
              "O título a pagar foi excluído por outro usuário! Parcela não gerada.");
        auto existe = ConsultaPagar(
            "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N"
            " AND CODIGO_EMPRESA = :E AND SEQUENCIAL_ESPECIE_TITULO = :S AND CODIGO_FORNECEDOR = "
            ":F",
            {{"N", v_numero_titulo},
             {"E", fonte->FieldByName("CODIGO_EMPRESA")->Value()},
             {"S", fonte->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value()},
             {"F", fonte->FieldByName("CODIGO_FORNECEDOR")->Value()}});
        if (NumeroDe(existe->Fields()[0]->Value()) > 0) {
          duplicado = true;
          return;
        }
        data::TQuery ins(&Database1());
        ins.SetSQLText(
            std::string("INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR,"
                        " NUMERO_TITULO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,"
                        " ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL, CODIGO_USUARIO,"
                        " USUARIO_CRIACAO, ") +
            kColunasCopiadas + ") SELECT :K, :N, :V, :V, :VALOR, :O, :EM, :L, :U, :UN, " +
            kColunasCopiadas +
            " FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :FONTE");
        ins.ParamByName("K")->SetValue(novo);
        ins.ParamByName("N")->SetValue(v_numero_titulo);
        ins.ParamByName("V")->SetValue(vencimento);
        ins.ParamByName("VALOR")->SetValue(valor);
        ins.ParamByName("O")->SetValue(novaOrigem);
        ins.ParamByName("EM")->SetValue(emissao);
        ins.ParamByName("L")->SetValue(local);
        ins.ParamByName("U")->SetValue(CodigoUsuarioAtual());
        ins.ParamByName("UN")->SetValue(UsuarioAtual());
        ins.ParamByName("FONTE")->SetValue(origem);
        ins.ExecSQL();
        CopiaRateioParcela(valor, novo, origem);
      });
    } catch (...) {
      v_new_sequencial = 0;
      throw;
    }
    if (excedido) {
      MessageDlg(
          "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao "
          "valor total da nota!",
          mtWarning, {mbOK});
      v_new_sequencial = 0;
      return;
    }
    if (duplicado) {
      MessageDlg(
          "Operação não permitida! Já existe um título a pagar com este mesmo número,"
          " fornecedor, espécie e empresa!",
          mtWarning, {mbOK});
      v_new_sequencial = 0;
      return;
    }
  }
  MessageDlg("Parcelas geradas com sucesso !", mtInformation, {mbOK});
  Foca(Edit1);
}
