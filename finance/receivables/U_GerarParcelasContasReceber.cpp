#include "finance/receivables/U_GerarParcelasContasReceber.h"

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber = nullptr;

namespace {

constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr const char* kDigiteQuantidade = "Digite a quantidade de parcelas !";
constexpr const char* kTotalDiferente = "Valor total parcelas diferente do valor do contrato !";
constexpr std::int64_t kListaParcelas = 33;

// The number is normalised first ("/" to "-", "-" to the company's separator); the parcel runs
// from the first separator to the second, or to the end when there is no second one. A company
// without a separator of its own splits at "-", as its number routine joins with "-".
constexpr const char* kSeparaNumero =
    "SELECT /*PRG #6085*/\n"
    "       CASE WHEN INSTR(N.NUMERO, N.SEPARADOR) = 0 THEN NULL\n"
    "            ELSE SUBSTR(N.NUMERO, 1, INSTR(N.NUMERO, N.SEPARADOR) - 1) END PREFIXO,\n"
    "       NVL(NULLIF(CASE WHEN INSTR(N.NUMERO, N.SEPARADOR) = 0 THEN N.NUMERO\n"
    "                       WHEN INSTR(N.NUMERO, N.SEPARADOR, 1, 2) = 0\n"
    "                       THEN SUBSTR(N.NUMERO, INSTR(N.NUMERO, N.SEPARADOR)"
    " + LENGTH(N.SEPARADOR))\n"
    "                       ELSE SUBSTR(N.NUMERO, INSTR(N.NUMERO, N.SEPARADOR)"
    " + LENGTH(N.SEPARADOR),\n"
    "                                   INSTR(N.NUMERO, N.SEPARADOR, 1, 2)"
    " - INSTR(N.NUMERO, N.SEPARADOR) - LENGTH(N.SEPARADOR))\n"
    "                  END, ''), '1') PARCELA\n"
    "  FROM (SELECT REPLACE(REPLACE(:NUMERO_TITULO, '/', '-'), '-', S.SEPARADOR) NUMERO,\n"
    "               S.SEPARADOR\n"
    "          FROM (SELECT NVL(NULLIF(MAX(P.SEPARADOR_SUFIXO_PARCELA), ''), '-') SEPARADOR\n"
    "                  FROM ZELTA_FIN.PARAMETROS P\n"
    "                 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA) S) N";

// Holds the source title for the step, so that two clerks splitting the same title take
// their turns and the second one meets the first one's numbers.
constexpr const char* kTravaTitulo =
    "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER"
    " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE FOR UPDATE";

constexpr const char* kNumeroExistente =
    "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER\n"
    " WHERE NUMERO_TITULO = :NUMERO_TITULO AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO\n"
    "   AND DATA_EMISSAO = :DATA_EMISSAO AND CODIGO_CLIENTE = :CODIGO_CLIENTE";

// The copy starts open: no write-off (date, kind, user, received value), no reopening and no
// bank number, so no instalment looks settled without a receipt and no two slips share one.
constexpr const char* kCopiaTitulo =
    "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO,\n"
    "  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR_RECEBIDO, SEQUENCIAL_COBRANCA,\n"
    "  SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE,\n"
    "  SEQUENCIAL_ESPECIE_TITULO, CODIGO_REPRESENTANTE, CODIGO_EMPRESA,\n"
    "  SEQUENCIAL_TITULO_ANTERIOR, SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR, MULTA, MORA_DIARIA,\n"
    "  DESCONTO, DATA_DESCONTO, ORIGEM, JUSTIFICATIVA, COMISSAO, TERMO_RESPONSABILIDADE,\n"
    "  DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX,\n"
    "  CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO,\n"
    "  SEQUENCIAL_CONTA_CORRENTE, BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA,\n"
    "  CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, ID_CONTRATO, ID_ESPECIE_COBRANCA,\n"
    "  CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO)\n"
    "SELECT :NOVO_SEQUENCIAL, :NUMERO_TITULO, :VENCIMENTO_ORIGINAL, :VENCIMENTO, 0,\n"
    "  T.SEQUENCIAL_COBRANCA, T.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TRANSPORTADORA,\n"
    "  T.CODIGO_EMPENHO, T.CODIGO_CLIENTE, T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_REPRESENTANTE,\n"
    "  T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_ANTERIOR, T.SEQUENCIAL_BORDERO, T.DATA_EMISSAO,\n"
    "  T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ORIGEM, T.JUSTIFICATIVA,\n"
    "  T.COMISSAO, T.TERMO_RESPONSABILIDADE, T.DATA_COMISSAO, T.ABATIMENTO, T.DESPESAS,\n"
    "  T.NUMERO_COBRANCA, T.NUMERO_RECNO_DATAFLEX, T.CODIGO_REPRESENTANTE_BAIXA, T.SEQUENCIAL_AD,\n"
    "  T.CODIGO_INDICE, T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, T.BANCO_CORRESPONDENTE,\n"
    "  T.OBSERVACAO, T.DATA_LUCRO_PERDA, T.CODIGO_INDICE_LUCRO_PERDA, T.VALOR_LUCRO_PERDA,\n"
    "  T.ID_CONTRATO, T.ID_ESPECIE_COBRANCA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_CLIENTE_EMITENTE,\n"
    "  T.CODIGO_OBJETO_CUSTO\n"
    "  FROM ZELTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE";

std::string Valor(double v) {
  return rtl::FormatFloat(kFormatoValor, v);
}

int Erro(const std::string& texto) {
  return MessageDlg(texto, mtError, {mbOK});
}

// The source title as the list's current row holds it.
struct TOrigem {
  double Chave = 0;
  std::int64_t Empresa = 0;
  rtl::Variant Especie, Cliente, Emissao;
  std::string Numero;
};

TOrigem LeOrigem(data::TDataSet& t) {
  TOrigem o;
  o.Chave = t.FieldByName("CHAVE")->AsFloat();
  o.Empresa = t.FieldByName("CODIGO_EMPRESA")->AsInteger();
  o.Especie = t.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value();
  o.Cliente = t.FieldByName("CODIGO_CLIENTE")->Value();
  o.Emissao = t.FieldByName("DATA_EMISSAO")->Value();
  o.Numero = t.FieldByName("NUMERO_TITULO")->AsString();
  return o;
}

double NovoSequencial() {
  data::TQuery q(&Database1());
  q.SetSQLText("select zelta_fin.sq_titulo_receber.nextval sequencial from dual");
  q.Open();
  return q.FieldByName("SEQUENCIAL")->AsFloat();
}

// One instalment as one step: false, with nothing written, when its number is taken.
bool GravaParcela(const TOrigem& o, double novo, const std::string& numero,
                  rtl::TDateTime vencimento) {
  bool gravou = false;
  data::EmPasso(Database1(), [&] {
    data::TQuery trava(&Database1());
    trava.SetSQLText(kTravaTitulo);
    trava.ParamByName("CHAVE")->SetAsFloat(o.Chave);
    trava.Open();
    if (trava.IsEmpty())
      throw rtl::Exception("O título a receber " + o.Numero +
                           " foi excluído por outro usuário! Parcela não gerada.");

    data::TQuery existe(&Database1());
    existe.SetSQLText(kNumeroExistente);
    existe.ParamByName("NUMERO_TITULO")->SetAsString(numero);
    existe.ParamByName("CODIGO_EMPRESA")->SetAsInteger(o.Empresa);
    existe.ParamByName("SEQUENCIAL_ESPECIE_TITULO")->SetDataType(data::ftFloat);
    existe.ParamByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(o.Especie);
    existe.ParamByName("DATA_EMISSAO")->SetDataType(data::ftDateTime);
    existe.ParamByName("DATA_EMISSAO")->SetValue(o.Emissao);
    existe.ParamByName("CODIGO_CLIENTE")->SetDataType(data::ftFloat);
    existe.ParamByName("CODIGO_CLIENTE")->SetValue(o.Cliente);
    existe.Open();
    if (existe.Fields()[0]->AsInteger() > 0) return;

    InsereClausulaIn(kListaParcelas, rtl::Variant(novo));
    data::TQuery copia(&Database1());
    copia.SetSQLText(kCopiaTitulo);
    copia.ParamByName("NOVO_SEQUENCIAL")->SetAsFloat(novo);
    copia.ParamByName("NUMERO_TITULO")->SetAsString(numero);
    copia.ParamByName("VENCIMENTO_ORIGINAL")->SetAsDateTime(vencimento);
    copia.ParamByName("VENCIMENTO")->SetAsDateTime(vencimento);
    copia.ParamByName("CHAVE")->SetAsFloat(o.Chave);
    copia.ExecSQL();
    gravou = true;
  });
  return gravou;
}

}  // namespace

TNumeroParcela SeparaNumeroParcela(const std::string& numeroTitulo, std::int64_t codigoEmpresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(kSeparaNumero);
  q.ParamByName("NUMERO_TITULO")->SetAsString(numeroTitulo);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(codigoEmpresa);
  q.Open();
  TNumeroParcela r;
  if (q.IsEmpty()) return r;
  r.Prefixo = q.FieldByName("PREFIXO")->AsString();
  r.Parcela = q.FieldByName("PARCELA")->AsString();
  return r;
}

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  F_GerarParcelasContasReceber = this;
  SetName("F_GerarParcelasContasReceber");
  SetCaption("Gerar Parcelas Contas Receber");
  SetClientWidth(430);
  SetClientHeight(250);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);

  auto* painel = new TPanel(this);
  painel->SetName("Panel1");
  painel->SetParent(this);
  painel->SetAlign(alClient);
  painel->SetBevelOuter(bvNone);
  painel->SetCaption("");

  Label1 = controles::Rotulo(this, painel, "Label1", "Quantidade de Parcelas", 12, 12, 160);
  Edit1 = controles::Campo(this, painel, "Edit1", 12, 30, 70);
  Edit1->SetMaxLength(3);
  Edit1->OnKeyPress = [](TObject*, char16_t& k) {
    if (k >= 32 && (k < u'0' || k > u'9')) k = 0;
  };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };

  AdrockRadioGroup1 = new TRadioGroup(this);
  AdrockRadioGroup1->SetName("AdrockRadioGroup1");
  AdrockRadioGroup1->SetParent(painel);
  AdrockRadioGroup1->SetCaption("Vencimentos");
  AdrockRadioGroup1->SetBounds(200, 8, 210, 74);
  AdrockRadioGroup1->Items()->Add("Fixo");
  AdrockRadioGroup1->Items()->Add("Projeção Dias");
  AdrockRadioGroup1->ItemsChanged();
  AdrockRadioGroup1->OnClick = [this](TObject* s) { AdrockRadioGroup1Click(s); };

  Label2 = controles::Rotulo(this, painel, "Label2", "Intervalo (dias)", 12, 62, 160);
  Edit2 = controles::Campo(this, painel, "Edit2", 12, 80, 70);
  Edit2->SetMaxLength(4);
  Edit2->SetText("30");
  Edit2->OnKeyPress = Edit1->OnKeyPress;
  Label3 = controles::Rotulo(this, painel, "Label3", "", 12, 70, 180);

  Label4 = controles::Rotulo(this, painel, "Label4", "Valor Parcela", 12, 118, 150);
  Label7 = controles::Rotulo(this, painel, "Label7", "", 170, 118, 120);
  Label7->SetAlignment(taRightJustify);
  Label5 = controles::Rotulo(this, painel, "Label5", "Valor Total Parcela", 12, 140, 150);
  Label8 = controles::Rotulo(this, painel, "Label8", "", 170, 140, 120);
  Label8->SetAlignment(taRightJustify);
  Label6 = controles::Rotulo(this, painel, "Label6", "Valor Contrato", 12, 162, 150);
  DBText1 = controles::Rotulo(this, painel, "DBText1", "", 170, 162, 120);
  DBText1->SetAlignment(taRightJustify);

  B_OK = controles::Botao(this, painel, "B_OK", "&OK", 310, 150, 100);
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };

  AdrockRadioGroup1->SetItemIndex(1);
  Prepara(rtl::Date(), 0);
}

TF_GerarParcelasContasReceber::~TF_GerarParcelasContasReceber() {
  if (F_GerarParcelasContasReceber == this) F_GerarParcelasContasReceber = nullptr;
}

void TF_GerarParcelasContasReceber::MostraValores(bool contrato) {
  Label3->SetCaption("Vencimento: " + rtl::FormatDateTime("dd/mm/yyyy", vencimento_));
  Label7->SetCaption(Valor(valor_));
  Label4->SetVisible(false);
  for (TLabel* l : {Label5, Label8, Label6, DBText1}) l->SetVisible(contrato);
  Label8->SetCaption(contrato ? Valor(valor_) : "");
  DBText1->SetCaption(contrato ? Valor(valorContrato_) : "");
}

void TF_GerarParcelasContasReceber::Prepara(rtl::TDateTime vencimento, double valor) {
  vencimento_ = vencimento;
  valor_ = valor;
  valorContrato_ = 0;
  contrato_ = false;
  Edit1->SetText("1");
  MostraValores(false);
  AdrockRadioGroup1->SetItemIndex(1);
  AdrockRadioGroup1Click(AdrockRadioGroup1);
}

void TF_GerarParcelasContasReceber::PreparaContrato(rtl::TDateTime vencimento, double valor,
                                                    double valorContrato) {
  vencimento_ = vencimento;
  valor_ = valor;
  valorContrato_ = valorContrato;
  contrato_ = true;
  Edit1->SetText("1");
  MostraValores(true);
  AdrockRadioGroup1->SetItemIndex(0);
  AdrockRadioGroup1Click(AdrockRadioGroup1);
}

void TF_GerarParcelasContasReceber::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  v_new_sequencial = 0;
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(TObject*) {
  const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
  Label3->SetVisible(fixo);
  Label2->SetVisible(!fixo);
  Edit2->SetVisible(!fixo);
}

bool TF_GerarParcelasContasReceber::TotalDifereContrato(std::int64_t quantidade) const {
  return rtl::RoundDecimal(quantidade * valor_, 2) != rtl::RoundDecimal(valorContrato_, 2);
}

void TF_GerarParcelasContasReceber::Edit1Exit(TObject*) {
  const std::string texto = rtl::Trim(Edit1->Text());
  // The abort keeps the focus in the quantity.
  if (texto.empty()) {
    Erro(kDigiteQuantidade);
    rtl::Abort();
  }
  Label4->SetVisible(true);
  const std::int64_t quantidade = rtl::StrToInt(texto);
  if (Label8->Visible()) Label8->SetCaption(Valor(quantidade * valor_));
  if (contrato_ && TotalDifereContrato(quantidade)) {
    Erro(kTotalDiferente);
    rtl::Abort();
  }
}

void TF_GerarParcelasContasReceber::B_OKClick(TObject*) {
  if (MessageDlg("Confirma a criação das parcelas?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  if (!Lista) return;
  data::TQuery& titulo = *Lista->Q_Titulo_Receber;
  if (titulo.State() == data::dsEdit || titulo.State() == data::dsInsert) {
    if (GravaTitulo) GravaTitulo();
  }
  const std::string texto = rtl::Trim(Edit1->Text());
  if (texto.empty()) {
    Erro(kDigiteQuantidade);
    return;
  }
  std::int64_t quantidade = rtl::StrToInt(texto);
  if (contrato_) {
    if (TotalDifereContrato(quantidade)) {
      Erro(kTotalDiferente);
      return;
    }
    --quantidade;  // the current title is the first
  }
  const bool projecao = AdrockRadioGroup1->ItemIndex() == 1;
  std::int64_t intervalo = 0;
  if (projecao && quantidade > 0) {
    const std::string dias = rtl::Trim(Edit2->Text());
    if (dias.empty()) {
      Erro("Digite o intervalo de dias entre as parcelas !");
      if (Edit2->CanFocus()) Edit2->SetFocus();
      return;
    }
    intervalo = rtl::StrToInt(dias);
  }

  const TOrigem origem = LeOrigem(titulo);
  rtl::TDateTime vencimento = vencimento_;
  std::string prefixo;
  std::int64_t contador = 1;
  for (std::int64_t i = 1; i <= quantidade; ++i) {
    if (projecao) vencimento += static_cast<double>(intervalo);
    const double novo = NovoSequencial();
    if (i == 1) {
      const TNumeroParcela partes = SeparaNumeroParcela(origem.Numero, origem.Empresa);
      prefixo = partes.Prefixo;
      try {
        contador = rtl::StrToInt(partes.Parcela) + 1;
      } catch (const rtl::EConvertError&) {
        contador = 1;  // a parcel that is no number: the series starts over
      }
    } else {
      ++contador;
    }
    v_numero_titulo = FormataNumeroTituloReceber(prefixo, "", "", origem.Empresa, contador);
    bool gravou = false;
    try {
      gravou = GravaParcela(origem, novo, v_numero_titulo, vencimento);
    } catch (...) {
      v_new_sequencial = 0;
      throw;
    }
    if (!gravou) {
      MessageDlg(
          "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, "
          "data emissão, espécie e empresa!",
          mtWarning, {mbOK});
      return;
    }
    // Only a key that was written: the list reopens on it.
    v_new_sequencial = novo;
  }
  MessageDlg("Parcelas geradas com sucesso !", mtWarning, {mbOK});
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

double GerarParcelasTituloReceber(TF_GerarParcelasContasReceber& janela,
                                  TF_Titulo_Receber_Novo& lista, rtl::TDateTime vencimento,
                                  double valor, std::function<void()> gravaTitulo) {
  janela.Lista = &lista;
  janela.GravaTitulo = std::move(gravaTitulo);
  janela.Prepara(vencimento, valor);
  janela.ShowModal();
  if (janela.v_new_sequencial != 0) return janela.v_new_sequencial;
  data::TQuery& q = *lista.Q_Titulo_Receber;
  return q.Active() && !q.IsEmpty() ? q.FieldByName("CHAVE")->AsFloat() : 0;
}

void AbreListaNoTitulo(TF_Titulo_Receber_Novo& lista, double chave) {
  data::TQuery& q = *lista.Q_Titulo_Receber;
  q.Close();
  q.ParamByName("CHAVE")->SetAsFloat(chave);
  q.ParamByName("EMPRESA")->SetAsInteger(0);
  for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
  q.Open();
}

void ReabreListaTitulosAbertos(TF_Titulo_Receber_Novo& lista) {
  lista.Q_Titulo_Receber->Close();
  lista.Q_Titulo_Receber->ParamByName("CHAVE")->SetAsFloat(0);
  lista.DBLookupComboBox1->SetKeyValue(rtl::Variant(0LL));
  if (lista.Q_Empresa->Active()) lista.Q_Empresa->Locate("CODIGO_EMPRESA", rtl::Variant(0LL));
  lista.CheckBox1->SetChecked(true);
  lista.CheckBox2->SetChecked(false);
  lista.CheckBox3->SetChecked(false);
  lista.ComboBox1->SetItemIndex(0);
  lista.ComboBox2->SetItemIndex(0);
  lista.Word_Search->SetText("");
  lista.B_Pesquisa->Click();
}
