// The detail window's payment modalities: the list with its supplier-register fallbacks and
// totals, the wallet value and buttons after each open, the defaults of a new row and every
// check before a row is posted.
#include <cmath>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/RegrasModalidade.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace detalhe_pagar;
using namespace modalidade_pagar;

namespace {

// The row as it is written, in this order.
constexpr const char* kColunas[] = {
    "ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR", "VALOR", "MODALIDADE_PAGAMENTO",
    "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
    "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
    "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_DOCUMENTO", "CAMPO_LIVRE",
    "FINALIDADE_DOC", "TIPO_CONTA", "INSTRUCAO", "CARTEIRA", "VALOR_DOCUMENTO",
    "FATOR_VENCIMENTO", "CODIGO_BANCO", "CODIGO_EMPRESA_LOCAL", "DIGITO_CODIGO_BARRA",
    "NOSSO_NUMERO", "HORA_CONSULTA_SALDO", "CODIGO_BANCO_MODALIDADE", "CODIGO_COMPENSACAO",
    "ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_MODALIDADE", "TIPO_CONTRIBUINTE",
    "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO",
    "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL", "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO",
    "RENAVAM", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA", "VALOR_RECEITA_BRUTA_ACUMULADA",
    "PAGAMENTO_FGTS", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL",
    "CODIGO_FILIAL", "LINHA_DIGITAVEL_BOLETO", "VALOR_HONORARIO", "CODIGO_INDICE",
    "CODIGO_BARRA_BOLETO", "VALOR_OUTRAS_ENTIDADES", "ID_TIPO_CODBAR", "NOVO_RENAVAM",
    "CODIGO_RASTREAMENTO", "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO", "MOEDA",
    "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "RAZAO_SOCIAL_PAGADOR",
    "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR",
    "CNPJ_CPF_SACADOR", "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "INDICATIVO_FORMA_PAGAMENTO",
    "COMP_TIPO_SERVICO", "FINALIDADE_TED"};

// Columns read with a fallback to the supplier's register and its entity's first active account.
struct TColunaReserva {
  const char* coluna;
  const char* expressao;
};
constexpr TColunaReserva kReservas[] = {
    {"CODIGO_BANCO_FORNECEDOR", "NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CC.CODIGO_BANCO))"},
    {"CODIGO_AGENCIA_FORNECEDOR",
     "NVL(TO_CHAR(M.CODIGO_AGENCIA_FORNECEDOR), NVL(F.CODIGO_AGENCIA, CC.AGENCIA))"},
    {"DIGITO_AGENCIA_FORNECEDOR",
     "NVL(M.DIGITO_AGENCIA_FORNECEDOR, NVL(F.DIGITO_AGENCIA, CC.DIGITO_AGENCIA))"},
    {"CONTA_CORRENTE_FORNECEDOR",
     "NVL(TO_CHAR(M.CONTA_CORRENTE_FORNECEDOR), NVL(TO_CHAR(F.CONTA_CORRENTE_FORNECEDOR), CC.CONTA))"},
    {"DIGITO_CONTA_FORNECEDOR",
     "NVL(M.DIGITO_CONTA_FORNECEDOR, NVL(F.DIGITO_CONTA_CORRENTE, CC.DIGITO_CONTA))"},
    {"TIPO_PESSOA_FAVORECIDO", "NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA)"},
    {"TIPO_CHAVE", "NVL(M.TIPO_CHAVE, F.TIPO_CHAVE)"},
    {"CHAVE_PIX", "NVL(M.CHAVE_PIX, F.CHAVE_PIX)"},
};

// The title's modalities summed, a modality once for each of its items with that return.
std::string SomaRetorno(const char* retorno, const char* titulo) {
  return std::string(
             "(SELECT NVL(SUM(M2.VALOR), 0) FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M2"
             "  JOIN ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO I"
             "    ON I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE"
             " WHERE M2.SEQUENCIAL_TITULO_PAGAR = ") +
         titulo + " AND I.RETORNO = '" + retorno + "')";
}
std::string SomaLancada(const char* titulo) {
  return std::string(
             "(SELECT NVL(SUM(M2.VALOR), 0) FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M2"
             " WHERE M2.SEQUENCIAL_TITULO_PAGAR = ") +
         titulo + ")";
}

std::string SqlModalidades() {
  std::string s = "SELECT ";
  for (const char* c : kColunas) {
    std::string expressao = std::string("M.") + c;
    for (const TColunaReserva& r : kReservas)
      if (std::string(r.coluna) == c) expressao = r.expressao;
    s += expressao + " " + c + ", ";
  }
  s += "BF.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,"
       " INSS.CODIGO_PAGAMENTO CODIGO_PARAMETRO_PAG_INSS,"
       " SUBSTR(INSS.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS, " +
       SomaRetorno("O", "M.SEQUENCIAL_TITULO_PAGAR") + " VALOR_TOTAL_LIQUIDADO, " +
       SomaRetorno("R", "M.SEQUENCIAL_TITULO_PAGAR") + " VALOR_TOTAL_REJEITADO, " +
       SomaLancada("M.SEQUENCIAL_TITULO_PAGAR") +
       " VALOR_TOTAL_LANCADO,"
       " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,"
       " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,"
       " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,"
       " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4"
       "  FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M"
       "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"
       "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
       "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE_ENTIDADE CC"
       "    ON CC.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)"
       "          FROM ZELTA_FIN.CONTA_CORRENTE_ENTIDADE C2"
       "         WHERE C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1)"
       "  LEFT JOIN ZELTA_FIN.BANCO BF ON BF.CODIGO_BANCO = "
       "NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CC.CODIGO_BANCO))"
       "  LEFT JOIN ZELTA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE"
       "  LEFT JOIN ZELTA_RH.PARAMETRO_PAGAMENTO_INSS INSS"
       "    ON INSS.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS"
       " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
  return s;
}

std::string SqlTotalModalidades() {
  return "SELECT " + SomaLancada(":SEQUENCIAL_TITULO_PAGAR") + " - " +
         SomaRetorno("R", ":SEQUENCIAL_TITULO_PAGAR") +
         " VALOR_TOTAL,"
         " (SELECT NVL(SUM(M2.VALOR), 0) FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M2"
         "   WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND EXISTS (SELECT 1"
         "     FROM ZELTA_FIN.PAGAMENTO_TITULO P"
         "    WHERE P.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE))"
         " VALOR_MODALIDADE_BAIXADA"
         "  FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M"
         " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
}

void MontaAtualizacao(data::TUpdateSQL& u) {
  std::string colunas, valores, sets;
  for (const char* c : kColunas) {
    if (!colunas.empty()) colunas += ", ", valores += ", ";
    colunas += c;
    valores += std::string(":") + c;
    if (std::string(c) == "ID_TITULO_PAGAR_MODALIDADE") continue;
    if (!sets.empty()) sets += ", ";
    sets += std::string(c) + " = :" + c;
  }
  u.SetInsertSQL(rtl::TStringList{"INSERT INTO ZELTA_FIN.TITULO_PAGAR_MODALIDADE (" + colunas +
                                  ") VALUES (" + valores + ")"});
  u.SetModifySQL(rtl::TStringList{"UPDATE ZELTA_FIN.TITULO_PAGAR_MODALIDADE SET " + sets +
                                  " WHERE ID_TITULO_PAGAR_MODALIDADE ="
                                  " :OLD_ID_TITULO_PAGAR_MODALIDADE"});
  u.SetDeleteSQL(rtl::TStringList{"DELETE FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE"
                                  " WHERE ID_TITULO_PAGAR_MODALIDADE ="
                                  " :OLD_ID_TITULO_PAGAR_MODALIDADE"});
}

std::string TextoLinha(data::TDataSet& d, const char* campo) {
  return TextoDe(d.FieldByName(campo)->Value());
}
double NumeroLinha(data::TDataSet& d, const char* campo) {
  return NumeroDe(d.FieldByName(campo)->Value());
}
int Codigo(const std::string& modalidade) {
  try {
    return modalidade.empty() ? 0 : std::stoi(modalidade);
  } catch (const std::exception&) {
    return -1;
  }
}
bool Entre(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (v == x) return true;
  return false;
}

}  // namespace

// ------------------------------------------------------------------------------ list

void TF_Titulo_Pagar_Detalhe::MontaModalidades() {
  Q_Titulo_Modalidade = Own<data::TQuery>(this, "Q_Titulo_Modalidade", "TQuery", &Database1());
  Q_Titulo_Modalidade->SetSQLText(SqlModalidades());
  Q_Titulo_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetDataType(data::ftFloat);
  Upd_Titulo_Modalidade = Own<data::TUpdateSQL>(this, "Upd_Titulo_Modalidade", "TUpdateSQL");
  MontaAtualizacao(*Upd_Titulo_Modalidade);
  Q_Titulo_Modalidade->SetCachedUpdates(true);
  Q_Titulo_Modalidade->SetUpdateObject(Upd_Titulo_Modalidade);
  Q_Titulo_Modalidade->AfterOpen = [this](data::TDataSet& d) { Q_Titulo_ModalidadeAfterOpen(d); };
  Q_Titulo_Modalidade->AfterInsert = [this](data::TDataSet& d) {
    Q_Titulo_ModalidadeAfterInsert(d);
  };
  Q_Titulo_Modalidade->BeforePost = [this](data::TDataSet& d) {
    Q_Titulo_ModalidadeBeforePost(d);
  };
  Q_Total_Modalidade = Own<data::TQuery>(this, "Q_Total_Modalidade", "TQuery", &Database1());
  Q_Total_Modalidade->SetSQLText(SqlTotalModalidades());
  Q_Total_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetDataType(data::ftFloat);
  DS_Titulo_Modalidade = Own<data::TDataSource>(this, "DS_Titulo_Modalidade", "TDataSource");
  DS_Titulo_Modalidade->SetDataSet(Q_Titulo_Modalidade);

  auto* rotulo = new TLabel(this);
  rotulo->SetName("Label_ValorCarteira");
  rotulo->SetParent(TabModalidade);
  rotulo->SetCaption("Valor Carteira");
  rotulo->SetBounds(320, 14, 90, 16);
  DBText_ValorCarteira = new TDBText(this);
  DBText_ValorCarteira->SetName("DBText_ValorCarteira");
  DBText_ValorCarteira->SetParent(TabModalidade);
  DBText_ValorCarteira->SetBounds(412, 14, 120, 16);
  DBText_ValorCarteira->SetDataSource(DS_TituloPagar);
  DBText_ValorCarteira->SetDataField("VALOR_CARTEIRA");
  DBGrid3 = new TDBGrid(this);
  DBGrid3->SetName("DBGrid3");
  DBGrid3->SetParent(TabModalidade);
  DBGrid3->SetBounds(8, 40, 868, 380);
  DBGrid3->SetReadOnly(true);
  DBGrid3->SetDataSource(DS_Titulo_Modalidade);
  for (auto [campo, titulo, largura] :
       {std::tuple{"CODIGO_BANCO_MODALIDADE", "Banco", 50},
        {"MODALIDADE_PAGAMENTO", "Modalidade", 70},
        {"DESCRICAO_MODALIDADE", "Descrição", 200},
        {"VALOR", "Valor", 80},
        {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor", 122},
        {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor", 128},
        {"DIGITO_AGENCIA_FORNECEDOR", "Dígito", 45},
        {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor", 100},
        {"DIGITO_CONTA_FORNECEDOR", "Dígito", 45}})
    DBGrid3->AddColumn(campo, titulo, largura);
  DBGrid3->OnDblClick = [this](TObject* s) {
    if (SpeedButton2->Enabled()) SpeedButton2Click(s);
  };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
}

void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
  const rtl::Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
  Q_Total_Modalidade->Close();
  Q_Total_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(chave);
  Q_Total_Modalidade->Open();
  Q_Titulo_Modalidade->Close();
  Q_Titulo_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(chave);
  Q_Titulo_Modalidade->Open();
}

double TF_Titulo_Pagar_Detalhe::ValorAbertoModalidades() {
  const double aberto = CalculaValorLiquidoTitulo() - TotalBaixasSemModalidade();
  AbreHistoricoPagamento();
  return aberto;
}

double TF_Titulo_Pagar_Detalhe::TotalOutrasModalidades(const rtl::Variant& id) {
  // What the stored rows of the title cover besides this one: the same figures as the list's.
  auto q = ConsultaPagar(
      "SELECT NVL(SUM(X.VALOR), 0) FROM (SELECT M.VALOR - M.VALOR * (SELECT COUNT(*)"
      "   FROM ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO I"
      "  WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE"
      "    AND I.RETORNO = 'R') VALOR"
      "  FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M"
      " WHERE M.SEQUENCIAL_TITULO_PAGAR = :T AND M.ID_TITULO_PAGAR_MODALIDADE <> :I) X",
      {{"T", Campo("SEQUENCIAL_TITULO_PAGAR")}, {"I", id.IsNull() ? rtl::Variant(-1) : id}});
  return q->IsEmpty() ? 0.0 : NumeroDe(q->Fields()[0]->Value());
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(data::TDataSet& d) {
  for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA",
                        "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
    d.FieldByName(c)->SetDisplayFormat("##,###,##0.00");
  const double aberto = ValorAbertoModalidades();
  const double restante =
      d.IsEmpty() ? aberto
                  : aberto - (NumeroLinha(d, "VALOR_TOTAL_LANCADO") - NumeroLinha(d, "VALOR_TOTAL_REJEITADO"));
  SpeedButton1->SetEnabled(restante > 0 && !v_nota_entrada_fechado);
  // The wallet value follows the list on the record; only the title's own save writes it.
  if (Campo("DATA_BAIXA").IsNull() && Editando() && (d.IsEmpty() || aberto > 0)) {
    const double carteira = std::max(0.0, d.IsEmpty() ? aberto : restante);
    if (ArredondaValor(2, Num("VALOR_CARTEIRA")) != ArredondaValor(2, carteira) ||
        Campo("VALOR_CARTEIRA").IsNull()) {
      Define("VALOR_CARTEIRA", carteira);
      Calcula_Valor_Liquido();
    }
  }
  edtFavorecido->SetEnabled(d.IsEmpty());
  btnFavorecido->SetEnabled(d.IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(data::TDataSet& d) {
  d.FieldByName("ID_TITULO_PAGAR_MODALIDADE")
      ->SetValue(static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
  d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  d.FieldByName("MODALIDADE_PAGAMENTO")->SetValue(std::string("01"));
  d.FieldByName("DESCRICAO_MODALIDADE")->SetValue(std::string("Crédito Conta Corrente"));
  d.FieldByName("VALOR_RECEITA_BRUTA_ACUMULADA")->SetValue(0.0);
  d.FieldByName("PAGAMENTO_FGTS")->SetValue(0.0);
  d.FieldByName("VALOR_OUTRAS_ENTIDADES")->SetValue(0.0);
  d.FieldByName("CODIGO_INDICE")->SetValue(1.0);
  Q_Total_Modalidade->Close();
  Q_Total_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR")
      ->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  Q_Total_Modalidade->Open();
  const double total = Q_Total_Modalidade->IsEmpty()
                           ? 0.0
                           : NumeroLinha(*Q_Total_Modalidade, "VALOR_TOTAL") -
                                 NumeroLinha(*Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA");
  d.FieldByName("VALOR")->SetValue(Num("VALOR_ATUALIZADO") - total);
  auto conta = ConsultaPagar(
      "SELECT TIPO_CONTA FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
      {{"F", Campo("CODIGO_FORNECEDOR")}});
  const bool poupanca = !conta->IsEmpty() && TextoDe(conta->Fields()[0]->Value()) == "2";
  d.FieldByName("TIPO_CONTA")->SetValue(std::string(poupanca ? "2" : "1"));
}

void TF_Titulo_Pagar_Detalhe::ValidaCpfCnpjFavorecido() {
  data::TDataSet& d = *Q_Titulo_Modalidade;
  if (NumeroDe(LeConfiguracao("validar_cnpj_cpf")) != 1) return;
  const std::string documento = rtl::Trim(TextoLinha(d, "CNPJ_CPF_FAVORECIDO"));
  if (rtl::Trim(TextoLinha(d, "RAZAO_SOCIAL_FAVORECIDO")).empty() && documento.empty()) return;
  if (TextoLinha(d, "TIPO_PESSOA_FAVORECIDO") == "J") {
    if (documento.empty() || !CnpjValido(documento))
      Recusa(nullptr, "CNPJ do Favorecido inválido !", mtError);
  } else if (documento.empty() || !CpfValido(documento)) {
    Recusa(nullptr, "CPF do Favorecido inválido !", mtError);
  }
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(data::TDataSet& d) {
  const int banco = static_cast<int>(NumeroLinha(d, "CODIGO_BANCO_MODALIDADE"));
  const std::string modalidade = TextoLinha(d, "MODALIDADE_PAGAMENTO");
  const int codigo = Codigo(modalidade);
  TF_Titulo_Pagar_Detalhe_Modalidade* janela = F_Modalidade;
  auto pix = [&] {
    if (codigo != 45 && codigo != 47) return;
    d.FieldByName("TIPO_CONTA")->SetValue(TipoContaPix(TextoLinha(d, "TIPO_CONTA")));
    TLinhaPix l{banco,
                modalidade,
                TextoLinha(d, "TIPO_CHAVE"),
                TextoLinha(d, "CHAVE_PIX"),
                TextoLinha(d, "PIX_QRCODE"),
                TextoLinha(d, "TIPO_CONTA"),
                TextoLinha(d, "FINALIDADE_DOC")};
    if (auto r = ChecaLinhaPix(l)) Recusa(nullptr, r->texto, r->tipo);
  };
  // 1. Payee and PIX, by paying bank.
  switch (banco) {
    case 237:
      pix();
      ValidaCpfCnpjFavorecido();
      break;
    case 341:
      if (!Entre(codigo, {16, 17, 18, 19, 22, 25, 27, 28})) ValidaCpfCnpjFavorecido();
      pix();
      break;
    case 399:
      if (TextoLinha(d, "FINALIDADE_DOC") != "22") ValidaCpfCnpjFavorecido();
      break;
    case 1:
      if (!Entre(codigo, {11, 16, 17, 18, 21, 22, 23, 24})) ValidaCpfCnpjFavorecido();
      break;
    case 409:
      if (!Entre(codigo, {5, 6, 7})) ValidaCpfCnpjFavorecido();
      break;
    // Real's tab carries the tax forms 16 to 18 and 22 to 27, whose payee is the tax office.
    case 356:
      if (!Entre(codigo, {16, 17, 18, 22, 23, 24, 25, 26, 27})) ValidaCpfCnpjFavorecido();
      break;
    default:
      break;
  }
  // 2. The barcode-field grid's values.
  if (janela) janela->SetaValorCampoBoleto(true);
  // 3. Against what the title still has to pay: the same figure the add button is gated on.
  const double outras = TotalOutrasModalidades(d.FieldByName("ID_TITULO_PAGAR_MODALIDADE")->Value());
  const double total = ArredondaValor(2, outras + NumeroLinha(d, "VALOR"));
  const double aberto = ArredondaValor(2, ValorAbertoModalidades());
  if (aberto < total)
    Recusa(janela ? janela->ValorBradesco() : nullptr,
           "O valor a pagar não pode ser maior que o valor do título!", mtWarning);
  // 4. The slip's value.
  const double documento = NumeroLinha(d, "VALOR_DOCUMENTO");
  if (NumeroLinha(d, "CODIGO_BANCO_FORNECEDOR") != 33 && ArredondaValor(2, documento) > 0) {
    const std::string slip = rtl::FormatFloat("0.00", documento);
    bool igual = false;
    for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
      igual = igual || rtl::FormatFloat("0.00", Num(c)) == slip;
    if (!igual)
      Recusa(janela ? janela->ComboBradesco() : nullptr,
             "Atenção! O valor aberto do título é diferente do valor contido na linha digitável"
             " do Boleto. Verifique!",
             mtWarning);
  }
  // 5. A Bradesco account paying another bank's slip: Bradesco's own digits.
  if (NumeroLinha(d, "CODIGO_BANCO_FORNECEDOR") == 237 && modalidade == "31") {
    const std::string conta = TextoLinha(d, "CONTA_CORRENTE_FORNECEDOR");
    if (conta.find_first_of(".-") != std::string::npos)
      Recusa(nullptr,
             "Atenção! A Conta Corrente informada(" + conta +
                 ") possui caracteres especiais. Verifique o cadastro de Entidades!",
             mtWarning);
    d.FieldByName("DIGITO_AGENCIA_FORNECEDOR")
        ->SetValue(DigitoBradesco(TextoLinha(d, "CODIGO_AGENCIA_FORNECEDOR")));
    d.FieldByName("DIGITO_CONTA_FORNECEDOR")->SetValue(DigitoBradesco(conta));
  }
  // 6.
  if (d.FieldByName("CODIGO_BANCO_MODALIDADE")->Value().IsNull())
    Recusa(nullptr, "É necessário informar o Banco! ", mtError);
  // 7. Same or different banks.
  const double fornecedor = NumeroLinha(d, "CODIGO_BANCO_FORNECEDOR");
  if (banco == 399) {
    for (const char* c : {"01", "02", "05", "07", "34", "30"})
      if (modalidade == c && fornecedor != banco)
        Recusa(nullptr,
               "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco",
               mtWarning);
    if ((modalidade == "03" || modalidade == "31") && fornecedor == banco)
      Recusa(nullptr,
             "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos"
             " diferentes",
             mtWarning);
  } else if (banco == 409 && (modalidade == "02" || modalidade == "03" || modalidade == "04") &&
             fornecedor != 409) {
    Recusa(nullptr,
           "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco"
           " 409-Unibanco!.",
           mtWarning);
  }
  // 8.
  if (banco == 33 && modalidade != "11" && modalidade != "30" && modalidade != "31")
    d.FieldByName("CODIGO_BARRA_BOLETO")->SetValue(rtl::Variant());
  // 9 and 10. Bills and taxes with barcode.
  auto contas = [&] {
    if (d.FieldByName("CODIGO_BANCO")->Value().IsNull())
      d.FieldByName("CODIGO_BANCO")->SetValue(static_cast<double>(banco));
    if (modalidade != "11") return;
    auto semData = [&](const char* c) {
      const rtl::Variant v = d.FieldByName(c)->Value();
      return v.IsNull() || v.AsFloat() == 0;
    };
    if (rtl::Trim(TextoLinha(d, "CODIGO_BARRA_BOLETO")).empty())
      Recusa(nullptr,
             "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.",
             mtError);
    if (semData("DATA_VENCIMENTO_BOLETO"))
      Recusa(nullptr,
             "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.",
             mtError);
    if (semData("DATA_PAGAMENTO_BOLETO"))
      Recusa(nullptr,
             "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.",
             mtError);
  };
  if (banco == 237 && janela && janela->leiaute_pagfor == "CNAB 240") contas();
  if (banco == 756) {
    ValidaCpfCnpjFavorecido();
    contas();
    if (modalidade != "16")
      for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                            "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
        d.FieldByName(c)->SetValue(rtl::Variant());
  }
}

// ------------------------------------------------------------------------------ buttons

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(TObject*) {
  if (!SpeedButton1->Enabled() || !Editando()) return;
  if (lista_.utiliza_devolucao == 1) {
    Gravar(Titulo());
    if (!Editando()) Titulo().Edit();
    Q_Titulo_Modalidade->Insert();
    F_Modalidade->MainTable = Q_Titulo_Modalidade;
    F_Modalidade->ShowModal();
  } else {
    GravaTituloAntesDoFilho();
    F_Modalidade->NovoRegistro(*Q_Titulo_Modalidade);
  }
  if (!v_nota_entrada_fechado && !Editando()) Titulo().Edit();
  AbreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(TObject*) {
  if (Q_Titulo_Modalidade->IsEmpty()) return;
  const rtl::Variant linha = Q_Titulo_Modalidade->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->Value();
  if (Titulo().State() == data::dsInsert) {
    GravaTituloAntesDoFilho();
    AbreModalidades();
    Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", linha);
  }
  if (lista_.utiliza_devolucao == 1) {
    Q_Titulo_Modalidade->Edit();
    F_Modalidade->MainTable = Q_Titulo_Modalidade;
    F_Modalidade->ShowModal();
  } else {
    F_Modalidade->AlteraRegistro(*Q_Titulo_Modalidade);
  }
  AbreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(TObject*) {
  if (!SpeedButton3->Enabled() || Q_Titulo_Modalidade->IsEmpty()) return;
  if (lista_.utiliza_devolucao == 1) {
    Q_Titulo_Modalidade->Delete();
    return;
  }
  F_Modalidade->ExcluiRegistro(*Q_Titulo_Modalidade);
  AbreModalidades();
}
