// The header and "Documento" fields of the payable detail: what leaving a field fills in and
// checks, the amounts and the net amount payable today, the exchange closing and the payee.
#include <cmath>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/NotaEntradaDetalhe.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/ValorLiquidoPagar.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace detalhe_pagar;

namespace {

// The characters a bank's file refuses in a title number, and their replacements; others stay.
struct Troca {
  const char* de;
  const char* para;
};
constexpr Troca kTrocasNumero[] = {
    {"$", "."}, {"@", "."}, {"^", "."}, {"`", "."}, {"~", "."}, {"ª", "."}, {"´", "."},
    {"º", "."}, {"À", "A"}, {"Á", "A"}, {"Â", "A"}, {"Ã", "A"}, {"Ä", "A"}, {"È", "E"},
    {"É", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"Ì", "I"}, {"Í", "I"}, {"Î", "I"}, {"Ï", "I"},
    {"Ò", "O"}, {"Ó", "O"}, {"Ô", "O"}, {"Õ", "O"}, {"Ö", "O"}, {"Ù", "U"}, {"Ú", "U"},
    {"Û", "U"}, {"Ü", "U"}, {"à", "a"}, {"á", "a"}, {"â", "a"}, {"ã", "a"}, {"ä", "a"},
    {"è", "e"}, {"é", "e"}, {"ê", "e"}, {"ë", "e"}, {"ì", "i"}, {"í", "i"}, {"î", "i"},
    {"ï", "i"}, {"ò", "o"}, {"ó", "o"}, {"ô", "o"}, {"õ", "o"}, {"ö", "o"}, {"ù", "u"},
    {"ú", "u"}, {"û", "u"}, {"ü", "u"},
};

}  // namespace

namespace detalhe_pagar {

// Moving the focus from an exit runs other exits; they move it no further.
void Foca(TWinControl* c) {
  static bool movendo = false;
  if (movendo || !c || !c->CanFocus()) return;
  movendo = true;
  try {
    c->SetFocus();
  } catch (const rtl::Exception&) {
    // A nested exit's refusal has shown its message; this exit goes on.
  }
  movendo = false;
}

void Recusa(TWinControl* foco, const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Foca(foco);
  rtl::Abort();
}

rtl::Variant Pesquisa5(TComponent* dono, const std::string& sql, int resultado, int campo,
                       int operador) {
  auto* p = Create<TF_PesquisaGlobal5>(dono);
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() { p->Free(); }
  } libera{p};
  return p->Open(sql, resultado, campo, operador, pgWordSearch, "");
}

rtl::Variant Pesquisa5(TComponent* dono, const std::string& sql, const data::TParams& params,
                       int resultado, int campo, int operador) {
  auto* p = Create<TF_PesquisaGlobal5>(dono);
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() { p->Free(); }
  } libera{p};
  return p->Open(sql, params, resultado, campo, operador, pgWordSearch, "");
}

}  // namespace detalhe_pagar

std::string NumeroTituloPagarLimpo(const std::string& texto) {
  std::string s;
  for (size_t i = 0; i < texto.size();) {
    bool trocou = false;
    for (const Troca& t : kTrocasNumero) {
      const size_t n = std::char_traits<char>::length(t.de);
      if (texto.compare(i, n, t.de) == 0) {
        s += t.para;
        i += n;
        trocou = true;
        break;
      }
    }
    if (!trocou) s += texto[i++];
  }
  return s;
}

void TF_Titulo_Pagar_Detalhe::LigaEventos() {
  auto saida = [this](TWinControl* e, void (TF_Titulo_Pagar_Detalhe::*f)(TObject*)) {
    e->OnExit = [this, f](TObject* s) { (this->*f)(s); };
  };
  saida(DBEdit20_, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
  saida(DBEdit13, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
  saida(DBEdit15_, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
  saida(DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit);
  saida(DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
  saida(DBEdit10, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
  saida(DBEdit_Contrato, &TF_Titulo_Pagar_Detalhe::DBEdit_ContratoExit);
  saida(DBDateEdit2, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit);
  saida(DBDateEdit3, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit);
  saida(DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
  saida(DBEdit7, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
  saida(DBEdit3, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
  saida(dbMultaPerc, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit);
  saida(dbMoraPerc, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit);
  saida(DBEdit9, &TF_Titulo_Pagar_Detalhe::DBEdit9Exit);
  saida(DBEdit12, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit);
  saida(DBEdit16, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit);
  saida(AdrockDBCalcEdit4, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit);
  saida(DBComboBox1, &TF_Titulo_Pagar_Detalhe::DBComboBox1Exit);
  saida(DBEdit8, &TF_Titulo_Pagar_Detalhe::DataLimiteDescontoExit);
  saida(DBDateEdit4_, &TF_Titulo_Pagar_Detalhe::DataLimiteDescontoExit);
  saida(dbEdtTaxaBoleto, &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit);
  saida(edtFavorecido, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit);
  auto clique = [this](TSpeedButton* b, void (TF_Titulo_Pagar_Detalhe::*f)(TObject*)) {
    b->OnClick = [this, f](TObject* s) { (this->*f)(s); };
  };
  clique(btnFavorecido, &TF_Titulo_Pagar_Detalhe::btnFavorecidoClick);
  edtFavorecido->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && btnFavorecido->Enabled()) btnFavorecido->Click();
  };
  // A chosen code runs the field's exit step, as leaving it does.
  auto pesquisa = [this](TSpeedButton* b, TDBEdit* e, const char* campo, std::string sql,
                         int resultado) {
    b->OnClick = [this, e, campo, sql, resultado](TObject*) {
      Foca(e);
      const rtl::Variant v = Pesquisa5(this, sql, resultado);
      if (v.IsNull()) return;
      if (!Editando()) Titulo().Edit();
      Define(campo, v);
      if (e->OnExit) e->OnExit(e);
    };
  };
  const std::string empresas =
      "SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\""
      " FROM ZELTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN"
      " (SELECT EP.CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS EP)";
  pesquisa(b_Empresa_, DBEdit20_, "CODIGO_EMPRESA", empresas, 1);
  pesquisa(B_Local, DBEdit13, "CODIGO_EMPRESA_LOCAL", empresas, 1);
  pesquisa(B_Especie, DBEdit15_, "CODIGO_ESPECIE",
           "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\""
           " FROM ZELTA_FIN.ESPECIE_TITULO E WHERE EXISTS (SELECT 1"
           " FROM ZELTA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.ID_ESPECIE_TITULO ="
           " E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = UPPER(TRIM(USER)))",
           2);
  pesquisa(b_Fornecedor, DBEdit2, "CODIGO_FORNECEDOR",
           "SELECT F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\","
           " F.NOME_FANTASIA \"Nome Fantasia\" FROM ZELTA_MAT.FORNECEDOR F"
           " WHERE F.SITUACAO = 'A' AND F.ID_ENTIDADE IN"
           " (SELECT V.ID_ENTIDADE FROM ZELTA_VEN.V_ENTIDADE V)",
           2);
  pesquisa(b_Banco, DBEdit10, "CODIGO_BANCO",
           "SELECT B.NOME \"Banco\", B.CODIGO_BANCO \"Código\" FROM ZELTA_FIN.BANCO B", 2);
  pesquisa(b_indice, DBEdit4, "CODIGO_INDICE",
           "SELECT I.DESCRICAO \"Descricao\", I.CODIGO_INDICE \"Código\" FROM ZELTA_FIN.INDICE I",
           2);
  for (auto [e, b] : {std::pair{DBEdit20_, b_Empresa_}, std::pair{DBEdit13, B_Local},
                      std::pair{DBEdit15_, B_Especie}, std::pair{DBEdit2, b_Fornecedor},
                      std::pair{DBEdit10, b_Banco}, std::pair{DBEdit4, b_indice}}) {
    TSpeedButton* botao = b;
    e->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && botao->Enabled()) botao->Click();
    };
  }
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  dbg_Custo->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  b_Imprime->OnClick = [this](TObject* s) { b_ImprimeClick(s); };
}

// ------------------------------------------------------------------------------ header exits

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TObject*) {
  if (!Editando() || Txt("CODIGO_EMPRESA").empty()) return;
  ValidaEmpresaPermitida(Campo("CODIGO_EMPRESA"), DBEdit20_);
  AplicaLocalCobrancaUsuario();
  Define("RAZAO_SOCIAL_EMPRESA",
         BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TObject*) {
  if (!Editando() || Txt("CODIGO_EMPRESA_LOCAL").empty()) return;
  ValidaEmpresaPermitida(Campo("CODIGO_EMPRESA_LOCAL"), DBEdit13);
  Define("RAZAO_SOCIAL_LOCAL", BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                                          Campo("CODIGO_EMPRESA_LOCAL")));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TObject*) {
  std::string descricao;
  if (Editando() && !Txt("CODIGO_ESPECIE").empty()) {
    auto q = ConsultaPagar(
        "SELECT E.DESCRICAO, E.SEQUENCIAL_ESPECIE_TITULO FROM ZELTA_FIN.ESPECIE_TITULO E"
        " WHERE E.CODIGO_ESPECIE = :C AND EXISTS (SELECT 1 FROM ZELTA_FIN.ESPECIE_TITULO_USUARIO U"
        " WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = UPPER(TRIM(USER)))",
        {{"C", rtl::Trim(Txt("CODIGO_ESPECIE"))}});
    if (!q->IsEmpty()) {
      descricao = TextoDe(q->Fields()[0]->Value());
      Define("SEQUENCIAL_ESPECIE_TITULO", q->Fields()[1]->Value());
    }
  }
  if (descricao.empty()) {
    MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!",
               mtInformation, {mbOK});
    if (Editando()) {
      Define("CODIGO_ESPECIE", rtl::Variant());
      Define("DESCRICAO_ESPECIE_TITULO", rtl::Variant());
    }
    Foca(DBEdit15_);
    rtl::Abort();
  }
  Define("DESCRICAO_ESPECIE_TITULO", descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TObject*) {
  const std::string limpo = NumeroTituloPagarLimpo(Txt("NUMERO_TITULO"));
  if (limpo == Txt("NUMERO_TITULO")) return;
  if (!Editando()) Titulo().Edit();
  Define("NUMERO_TITULO", limpo);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TObject*) {
  if (!Editando() || Txt("CODIGO_FORNECEDOR").empty()) return;
  auto q = ConsultaPagar(
      "SELECT F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, F.ID_ENTIDADE,"
      " ZELTA_MAT.SITUACAO_FORNECEDOR(F.CODIGO_FORNECEDOR) SITUACAO_FORNECEDOR"
      "  FROM ZELTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :F AND F.SITUACAO = 'A'",
      {{"F", Campo("CODIGO_FORNECEDOR")}});
  if (q->IsEmpty()) {
    Define("RAZAO_SOCIAL_FORNECEDOR", rtl::Variant());
    return;
  }
  Define("RAZAO_SOCIAL_FORNECEDOR", q->FieldByName("RAZAO_SOCIAL")->Value());
  Define("CGC_FORNECEDOR", q->FieldByName("CGC")->Value());
  Define("TIPO_PESSOA_FORNECEDOR", q->FieldByName("TIPO_PESSOA")->Value());
  const rtl::Variant entidade = q->FieldByName("ID_ENTIDADE")->Value();
  if (!entidade.IsNull() && EntidadeAtiva(entidade.AsInteger()) == 0)
    Recusa(DBEdit2,
           "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de"
           " Entidades! ",
           mtError);
  if (TextoDe(q->FieldByName("SITUACAO_FORNECEDOR")->Value()) == "B") {
    Application->MessageBox("Não é possível realizar esta operação com um fornecedor bloqueado",
                            "Fornecedor bloqueado", MB_OK | MB_ICONWARNING);
    Foca(DBEdit2);
    rtl::Abort();
  }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(TObject*) {
  if (!Editando() || Txt("CODIGO_BANCO").empty()) return;
  Define("NOME_BANCO", BuscaValor("ZELTA_FIN.Banco", "NOME", "CODIGO_BANCO", Campo("CODIGO_BANCO")));
}

void TF_Titulo_Pagar_Detalhe::DBEdit_ContratoExit(TObject*) {
  if (!Editando() || Txt("ORIGEM") != "T" || Txt("ID_CONTRATO").empty()) return;
  auto q = ConsultaPagar(
      "SELECT 1 FROM ZELTA_FIN.CONTRATO C JOIN ZELTA_FIN.TIPO_CONTRATO T"
      "   ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
      " WHERE C.ID_CONTRATO = :C AND T.TIPO IN ('FO', 'DP', 'CG')"
      "   AND (C.CODIGO_FORNECEDOR = :F OR C.CODIGO_FORNECEDOR IS NULL)",
      {{"C", Campo("ID_CONTRATO")}, {"F", Campo("CODIGO_FORNECEDOR")}});
  if (q->IsEmpty()) Recusa(DBEdit_Contrato, "Este contrato não pertence a este fornecedor !", mtWarning);
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TObject*) {
  if (!DBDateEdit3->CanFocus() || !Campo("DATA_VENCIMENTO").IsNull()) return;
  if (!Editando()) return;
  // A stored title under approval keeps its due date empty unless the inbound note is adding.
  if (Titulo().State() != data::dsInsert && aprovacao) {
    const std::string f = DaNotaEntrada() ? F_Nota_Entrada_Detalhe_Novo->flag() : std::string();
    if (f != "Adiciona" && f != "AdicionaImpostoRetido") return;
  }
  Define("DATA_VENCIMENTO", Campo("DATA_VENCIMENTO_ORIGINAL"));
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TObject*) {
  if (Campo("DATA_VENCIMENTO").IsNull())
    Recusa(DBDateEdit3, "Atenção! Informe a data de vencimento! ", mtInformation);
  DataLimiteDescontoExit(DBDateEdit3);
}

// The discount's limit date may not pass the due date.
void TF_Titulo_Pagar_Detalhe::DataLimiteDescontoExit(TObject*) {
  const rtl::Variant limite = Campo("DATA_DESCONTO"), vencimento = Campo("DATA_VENCIMENTO");
  if (limite.IsNull() || vencimento.IsNull()) return;
  if (std::floor(limite.AsFloat()) <= std::floor(vencimento.AsFloat())) return;
  MessageDlg(
      "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do"
      " Título!",
      mtInformation, {mbOK});
  if (Editando()) Define("DATA_DESCONTO", rtl::Variant());
  Foca(DBDateEdit4_);
}

// ------------------------------------------------------------------------------ amounts

double TF_Titulo_Pagar_Detalhe::CalculaValorLiquidoTitulo() {
  TValoresTituloPagar v;
  v.liquidado = !Campo("DATA_BAIXA").IsNull();
  v.valor = Num("VALOR");
  v.abatimento = Num("ABATIMENTO");
  v.multa = Num("MULTA");
  v.mora_diaria = Num("MORA_DIARIA");
  v.valor_juros = Num("VALOR_JUROS");
  v.desconto = Num("DESCONTO");
  v.desconto_diario = Num("DESCONTO_DIARIO");
  v.taxa_boleto = Num("TAXA_BOLETO");
  v.desconto_percentual = Txt("DESC_TIPO_DESCONTO") == "%" || Txt("TIPO_DESCONTO") == "P";
  v.vencimento_original = Num("DATA_VENCIMENTO_ORIGINAL");
  v.tem_data_desconto = !Campo("DATA_DESCONTO").IsNull();
  v.data_desconto = Num("DATA_DESCONTO");
  return ValorLiquidoTituloPagar(v, rtl::Date().Value);
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
  auto q = ConsultaPagar(
      "SELECT ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR,"
      " TRUNC(SYSDATE)) + 0 FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", Campo("SEQUENCIAL_TITULO_PAGAR")}});
  if (!Editando()) return;
  Define("VALOR_ATUALIZADO", q->IsEmpty() ? 0.0 : NumeroDe(q->Fields()[0]->Value()));
  Define("VALOR_LIQUIDO", CalculaValorLiquidoTitulo());
}

double TF_Titulo_Pagar_Detalhe::CotacaoIndice(const rtl::Variant& moeda) {
  auto q = ConsultaPagar("SELECT ZELTA_FIN.VALOR_INDICE(:I, :D) + 0 FROM DUAL",
                         {{"I", moeda}, {"D", rtl::DateOf(DataServidor())}});
  if (q->IsEmpty() || q->Fields()[0]->IsNull()) return 1;
  return q->Fields()[0]->AsFloat();
}

void TF_Titulo_Pagar_Detalhe::ConfiguraFechamentoCambio() {
  bool mostra = false;
  try {
    auto q = ConsultaPagar("SELECT MOEDA_NACIONAL FROM ZELTA.CONFIG_ZELTA");
    if (!q->IsEmpty()) mostra = Num("CODIGO_INDICE") != NumeroDe(q->Fields()[0]->Value());
  } catch (const rtl::Exception&) {
    mostra = false;
  }
  pnlFechamentoCambio->SetVisible(mostra);
  // Only a record being edited loses its closing: a title opened read-only stays as stored.
  if (mostra || !Editando()) return;
  if (!Campo("DATA_FECHAMENTO_CAMBIO").IsNull()) Define("DATA_FECHAMENTO_CAMBIO", rtl::Variant());
  if (Num("VALOR_FECHAMENTO_CAMBIO") != 0) Define("VALOR_FECHAMENTO_CAMBIO", 0.0);
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TObject*) {
  if (Editando()) {
    if (Txt("CODIGO_INDICE").empty()) Recusa(DBEdit4, "Moeda Inválida", mtWarning);
    Define("DESCRICAO_INDICE", BuscaValor("ZELTA_FIN.indice", "DESCRICAO", "CODIGO_INDICE",
                                          Campo("CODIGO_INDICE")));
    const std::string formato = Titulo().FieldByName("VALOR")->DisplayFormat();
    for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
      Titulo().FieldByName(f)->SetDisplayFormat(formato);
  }
  const rtl::Variant moeda = Campo("CODIGO_INDICE");
  const double nacional = NumeroDe(LeConfiguracao("MOEDA_NACIONAL"));
  const bool cotacao = !moeda.IsNull() && moeda.AsFloat() != nacional &&
                       moeda.AsFloat() != NumeroDe(LeConfiguracao("MOEDA_ESTRANGEIRA1"));
  if (cotacao && Editando()) {
    auto q = ConsultaPagar(
        "SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - ' ||"
        " TO_CHAR(ZELTA_FIN.VALOR_INDICE(:I, TRUNC(SYSDATE)), 'FM9990D000') FROM DUAL",
        {{"I", moeda}});
    Define("COTACAO_DIA", q->Fields()[0]->Value());
  }
  Label_CotacaoDia->SetVisible(cotacao);
  DBText_CotacaoDia->SetVisible(cotacao);
  ConfiguraFechamentoCambio();
  const bool estrangeira = !moeda.IsNull() && moeda.AsFloat() != nacional;
  MostraPaineisMoeda(estrangeira);
  if (estrangeira) lblMoedaEstrangeira->SetCaption(CifraMoeda(moeda));
}

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TObject*) {
  GeraCustoTituloPagar();
  dbMultaPercExit(dbMultaPerc);
  dbMoraPercExit(dbMoraPerc);
  if (Titulo().State() != data::dsInsert) return;
  Q_Cotacao->Close();
  Q_Cotacao->ParamByName("ORIGEM")->SetAsString(Txt("ORIGEM"));
  Q_Cotacao->ParamByName("VALOR")->SetAsFloat(Num("VALOR_CAMBIO"));
  Q_Cotacao->ParamByName("HOJE")->SetValue(Campo("DATA_EMISSAO"));
  Q_Cotacao->ParamByName("CODIGO_INDICE")->SetValue(Campo("CODIGO_INDICE"));
  Q_Cotacao->Open();
  const double taxa = CotacaoIndice(Campo("CODIGO_INDICE"));
  const double valor = Num("VALOR");
  if (Num("CODIGO_INDICE") != 1) {
    Define("VALOR_TOTAL", valor);
    Define("VALOR_TITULO", valor * taxa);
  } else {
    Define("VALOR_TOTAL", valor * taxa);
    Define("VALOR_TITULO", valor);
  }
  Define("VALOR_ATUALIZADO", valor * taxa);
  Define("VALOR_ABERTO", valor);
  Define("VALOR_CAMBIO", Q_Cotacao->FieldByName("VALOR_CAMBIO")->Value());
  Define("COTACAO_HOJE", Q_Cotacao->FieldByName("COTACAO_HOJE")->Value());
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TObject*) {
  if (Editando() && Num("JUROS_MULTA") > 0) Define("MULTA", Num("JUROS_MULTA") * Num("VALOR") / 100);
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TObject*) {
  if (!Editando()) return;
  if (Num("JUROS_MORA") > 0) {
    Define("MORA_DIARIA", Num("JUROS_MORA") * Num("VALOR") / 100);
    if (Num("MORA_DIARIA") != 0 && Num("VALOR_JUROS") != 0) Define("VALOR_JUROS", 0.0);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(TObject*) {
  if (Editando()) Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TObject*) {
  if (!Editando()) return;
  if (Num("VALOR_JUROS") != 0 && Num("MORA_DIARIA") != 0) {
    Define("MORA_DIARIA", 0.0);
    Define("JUROS_MORA", 0.0);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TObject*) {
  if (!Editando()) return;
  if (Num("DESCONTO_DIARIO") > 0 && Num("DESCONTO") > 0) {
    Define("DESCONTO", 0.0);
    Define("DATA_DESCONTO", rtl::Variant());
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(TObject*) {
  if (!Editando()) return;
  if (Num("DESCONTO") != 0) {
    DBDateEdit4_->SetEnabled(true);
    DBComboBox1->SetEnabled(true);
    DBComboBox1->SetColor(clWhite);
    if (Num("DESCONTO_DIARIO") != 0) Define("DESCONTO_DIARIO", 0.0);
    Foca(DBComboBox1);
  } else {
    Define("DATA_DESCONTO", rtl::Variant());
    DBDateEdit4_->SetEnabled(false);
    DBComboBox1->SetEnabled(false);
    DBComboBox1->SetColor(clMenu);
    Foca(DBEdit16);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(TObject*) {
  if (!Editando()) return;
  if (Num("DESCONTO") != 0) {
    DBDateEdit4_->SetEnabled(true);
    if (Num("DESCONTO_DIARIO") != 0) Define("DESCONTO_DIARIO", 0.0);
    Foca(DBDateEdit4_);
  } else {
    Define("DATA_DESCONTO", rtl::Variant());
    DBDateEdit4_->SetEnabled(false);
    Foca(DBEdit16);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(TObject*) {
  if (Editando() && Num("TAXA_BOLETO") != 0) Calcula_Valor_Liquido();
}

// ------------------------------------------------------------------------------ payee

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(TObject*) {
  if (Txt("CODIGO_FORNECEDOR").empty()) {
    MessageDlg("Informe o Fornecedor!", mtError, {mbOK});
    rtl::Abort();
  }
  Foca(edtFavorecido);
  auto* p = Create<TF_PesquisaGlobal5>(this);
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() { p->Free(); }
  } libera{p};
  data::TParams params;
  params.CreateParam(data::ftFloat, "FORNECEDOR", data::ptInput)->SetValue(Campo("CODIGO_FORNECEDOR"));
  const rtl::Variant v = p->Open(
      "SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\","
      " CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\","
      " CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\", F.CGC \"CNPJ\""
      "  FROM ZELTA_MAT.FORNECEDOR F JOIN ZELTA_FIN.CONTA_CORRENTE_ENTIDADE CCE"
      "    ON F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"
      " WHERE CCE.ID_ENTIDADE = (SELECT MAX(F2.ID_ENTIDADE) FROM ZELTA_MAT.FORNECEDOR F2"
      "   WHERE F2.CODIGO_FORNECEDOR = :FORNECEDOR)",
      params, 1, 2, 3, pgWordSearch, "");
  if (v.IsNull()) return;
  if (!Editando()) Titulo().Edit();
  Define("CODIGO_FAVORECIDO", v);
  edtFavorecidoExit(edtFavorecido);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TObject*) {
  if (Num("CODIGO_FAVORECIDO") == 0) return;
  // The first account, by its key, that the payee holds among the supplier's.
  auto q = ConsultaPagar(
      "SELECT F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA,"
      " CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, B.NOME, CCE.TIPO_PESSOA_FAVORECIDO"
      "  FROM ZELTA_MAT.FORNECEDOR F"
      "  JOIN ZELTA_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE"
      "  JOIN ZELTA_MAT.FORNECEDOR F2 ON CCE.ID_ENTIDADE = F2.ID_ENTIDADE"
      "  LEFT JOIN ZELTA_FIN.BANCO B ON CCE.CODIGO_BANCO = B.CODIGO_BANCO"
      " WHERE F.CODIGO_FORNECEDOR = :FAV AND F2.CODIGO_FORNECEDOR = :F"
      " ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE",
      {{"FAV", Campo("CODIGO_FAVORECIDO")}, {"F", Campo("CODIGO_FORNECEDOR")}});
  if (!Editando()) Titulo().Edit();
  if (q->IsEmpty()) {
    for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                          "CONTA_CORRENTE_FAV"})
      Define(c, rtl::Variant());
    Recusa(edtFavorecido, "Favorecido inválido, ou não ativo no Sistema!", mtWarning);
  }
  auto t = [&q](int i) { return TextoDe(q->Fields()[i]->Value()); };
  Define("RAZAO_FAVORECIDO", q->Fields()[1]->Value());
  Define("CGC_FAVORECIDO", q->Fields()[2]->Value());
  Define("BANCO_FAV", t(4) + "-" + t(9));
  Define("CODIGO_AGENCIA_FAV", t(5) + "-" + t(6));
  Define("CONTA_CORRENTE_FAV", t(7) + "-" + t(8));
  Define("TIPO_PESSOA_FAVORECIDO_CCE", q->Fields()[10]->Value());
  Define("CODIGO_BANCO_FAVORECIDO_CCE", q->Fields()[4]->Value());
  Define("AGENCIA_FAVORECIDO_CCE", q->Fields()[5]->Value());
  Define("DIGITO_AGENCIA_CCE", q->Fields()[6]->Value());
  Define("CONTA_FAVORECIDO_CCE", q->Fields()[7]->Value());
  Define("DIGITO_CONTA_FAVORECIDO_CCE", q->Fields()[8]->Value());
  TabFavorecidoShow();
}

void TF_Titulo_Pagar_Detalhe::TabFavorecidoShow() {
  const std::string tipo = Txt("TIPO_PESSOA_FAVORECIDO_CCE");
  lblCNPJ->SetCaption(tipo != "J" ? "CPF" : "CNPJ");
  std::string mascara;
  if (tipo == "J") mascara = TextoDe(LeConfiguracao("MASCARA_CNPJ"));
  else if (tipo == "F") mascara = TextoDe(LeConfiguracao("MASCARA_CPF"));
  Titulo().FieldByName("CGC_FAVORECIDO")->SetEditMask(mascara);
}
