#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "finance/slips/PlugBoleto.h"
#include "finance/slips/SqlPlugBoleto.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Texto(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}
double Numero(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
std::string TextoVariant(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
std::string Inteiro(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

// The search dialog over a whole SELECT with a word search; null when the clerk cancels.
rtl::Variant Pesquisa(TComponent* dono, const std::string& sql, int resultado,
                      const std::vector<std::pair<std::string, rtl::Variant>>& binds = {}) {
  auto* p = Create<TF_PesquisaGlobal>(dono);
  struct Libera {
    TF_PesquisaGlobal* p;
    ~Libera() { p->Free(); }
  } libera{p};
  p->Query->SetSQLText(sql);
  for (const auto& [nome, valor] : binds) p->Query->ParamByName(nome)->SetValue(valor);
  p->ResultField = resultado;
  p->WordSearch = true;
  return p->Open();
}

// The row C (a ledger or a current account) of the company or of a company whose branch row
// names it.
const char* const kDaEmpresa =
    " AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
    " FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

data::TQuery* Consulta(TComponent* dono, const char* nome, const std::string& sql) {
  auto* q = vcl::Own<data::TQuery>(dono, nome, "TQuery", &Database1());
  q->SetSQLText(sql);
  return q;
}

// The n-th occurrence (from 1) of sep in t, as a 1-based position; 0 when there is none.
size_t Ocorrencia(const std::string& t, const std::string& sep, int n) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = t.find(sep, i == 0 ? 0 : pos + sep.size() - 1);
    if (pos == std::string::npos) return 0;
    ++pos;
  }
  return pos;
}

// Runs a block of the database's package in a transaction of its own: all of it stays, or
// nothing of it does, and nothing a caller had pending is committed with it.
void BlocoProprio(const std::string& sql, const std::function<void(data::TQuery&)>& parametros) {
  data::TDatabase& db = Database1();
  if (db.InTransaction())
    throw rtl::Exception("Grave ou cancele as alterações pendentes antes de continuar.");
  db.StartTransaction();
  try {
    data::TQuery b(&db);
    b.SetSQLText(sql);
    parametros(b);
    b.ExecSQL();
    db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
}

}  // namespace

TNumeroTitulo DivideNumeroTitulo(const std::string& numero, const std::string& separador) {
  const std::string sep = separador.empty() ? "-" : separador;
  std::string f = SubstituiTexto(SubstituiTexto(numero, "/", sep), "-", sep);
  const long long inicio = static_cast<long long>(Ocorrencia(f, sep, 1)) + 1;
  const size_t terceiro = Ocorrencia(f, sep, 3);
  const long long fim = terceiro > 0 ? static_cast<long long>(terceiro) - 1 : -1;
  TNumeroTitulo r;
  const long long tamanho = inicio - static_cast<long long>(std::to_string(fim).size());
  r.prefixo = tamanho > 0 ? numero.substr(0, static_cast<size_t>(tamanho)) : std::string();
  if (fim > 0 && static_cast<size_t>(fim + 1) < numero.size())
    r.sufixo = numero.substr(static_cast<size_t>(fim + 1), 100);
  std::string trecho;
  if (static_cast<size_t>(inicio - 1) < f.size())
    trecho = fim < inicio
                 ? f.substr(static_cast<size_t>(inicio - 1))
                 : f.substr(static_cast<size_t>(inicio - 1), static_cast<size_t>(fim - inicio + 1));
  std::string digitos;
  for (char c : trecho)
    if (c >= '0' && c <= '9') digitos += c;
  r.parcela = digitos.empty() ? 1 : std::stoll(digitos.substr(0, 15));
  return r;
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* AOwner,
                                                       const data::TDataSet& titulo,
                                                       int nUtilizaEmpresaLocal,
                                                       TTelaBoletoReceber tela)
    : TF_Consult_Form5(AOwner),
      titulo_(titulo),
      utilizaEmpresaLocal_(nUtilizaEmpresaLocal),
      tela_(std::move(tela)) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar");
  SetCaption("Título a Receber Detalhe - Boleto Complementar");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(330);
  B_Localiza->SetVisible(false);
  B_Gravar = NovoBotaoFerramenta(this, ToolBar1, "B_Gravar", "&Gravar", "Gerar o novo título");
  B_Gravar->OnClick = [this](TObject* s) { B_GravarClick(s); };
  b_imprime->OnClick = [this](TObject* s) { b_imprimeClick(s); };
  b_detalhe->OnClick = [this](TObject* s) { b_detalheClick(s); };
  txtCliente = controles::Rotulo(this, this, "txtCliente", "", 16, 50, 520);
  auto campo = [this](const char* nome, const char* rotulo, int y, int largura) {
    controles::Rotulo(this, this, rotulo, 16, y + 3, 130);
    return controles::Campo(this, this, nome, 150, y, largura);
  };
  auto descricao = [this](const char* nome, int y) {
    return controles::Rotulo(this, this, nome, "", 282, y + 3, 270);
  };
  auto pesquisa = [this](TEdit* campo, const char* nome, int y) {
    TSpeedButton* b = controles::Pesquisa(this, this, nome, 254, y);
    campo->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    return b;
  };
  edtTitulo = campo("edtTitulo", "Título", 76, 160);
  edtContaContabil = campo("edtContaContabil", "Conta Contábil", 104, 100);
  txtDescricaoContaContabil = descricao("txtDescricaoContaContabil", 104);
  edtEspecieCobranca = campo("edtEspecieCobranca", "Espécie Cobrança", 132, 100);
  txtDescricaoEspecieCobranca = descricao("txtDescricaoEspecieCobranca", 132);
  edtBanco = campo("edtBanco", "Banco", 160, 100);
  txtDescricaoBanco = descricao("txtDescricaoBanco", 160);
  edtContaCorrente = campo("edtContaCorrente", "Conta Corrente", 188, 100);
  txtDescricaoContaCorrente = descricao("txtDescricaoContaCorrente", 188);
  btnContaContabil = pesquisa(edtContaContabil, "btnContaContabil", 104);
  btnEspecieCobranca = pesquisa(edtEspecieCobranca, "btnEspecieCobranca", 132);
  btnBanco = pesquisa(edtBanco, "btnBanco", 160);
  btnContaCorrente = pesquisa(edtContaCorrente, "btnContaCorrente", 188);
  btnContaContabil->OnClick = [this](TObject* s) { btnContaContabilClick(s); };
  btnEspecieCobranca->OnClick = [this](TObject* s) { btnEspecieCobrancaClick(s); };
  btnBanco->OnClick = [this](TObject* s) { btnBancoClick(s); };
  btnContaCorrente->OnClick = [this](TObject* s) { btnContaCorrenteClick(s); };
  controles::Rotulo(this, this, "Vencimento", 16, 219, 130);
  edtDataVencimento = new TcxDateEdit(this);
  edtDataVencimento->SetName("edtDataVencimento");
  edtDataVencimento->SetParent(this);
  edtDataVencimento->SetBounds(150, 216, 130, 24);
  cxRadioGroupValor = new TRadioGroup(this);
  cxRadioGroupValor->SetName("cxRadioGroupValor");
  cxRadioGroupValor->SetParent(this);
  cxRadioGroupValor->SetCaption("Valor");
  cxRadioGroupValor->SetBounds(16, 250, 260, 60);
  cxRadioGroupValor->SetColumns(2);
  cxRadioGroupValor->Items()->Add("Aberto");
  cxRadioGroupValor->Items()->Add("Atualizado");
  cxRadioGroupValor->ItemsChanged();
  cxRadioGroupValor->SetItemIndex(1);
  cxRadioGroupValor->OnClick = [this](TObject* s) { cxRadioGroupValorClick(s); };
  txtValor = controles::Rotulo(this, this, "txtValor", "", 300, 274, 200);
  edtBanco->OnEnter = [this](TObject*) { OldCodBanco = rtl::StrToFloatDef(edtBanco->Text(), 0); };
  edtContaCorrente->OnEnter = edtBanco->OnEnter;
  edtBanco->OnExit = [this](TObject* s) { edtBancoExit(s); };
  edtContaCorrente->OnExit = [this](TObject* s) { edtContaCorrenteExit(s); };
  edtEspecieCobranca->OnExit = [this](TObject* s) { edtEspecieCobrancaExit(s); };
  edtContaContabil->OnExit = [this](TObject* s) { edtContaContabilExit(s); };

  Q_TituloReceberGerado =
      Consulta(this, "Q_TituloReceberGerado",
               "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL,"
               " T.NUMERO_TITULO, T.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"
               " T.CODIGO_REPRESENTANTE, T.CODIGO_EMPENHO, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO,"
               " T.SEQUENCIAL_CONTA_CORRENTE, T.SEQ_CONTA_CORRESPONDENTE, T.DATA_EMISSAO,"
               " T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.MULTA, T.MORA_DIARIA,"
               " T.DESCONTO, T.NUMERO_TITULO_BANCO,"
               " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER,"
               " TRUNC(SYSDATE)) VALOR_ATUALIZADO"
               " FROM ZELTA_FIN.TITULO_RECEBER T"
               " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
               " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT D.SEQUENCIAL_TITULO_DESTINO"
               " FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER D, ZELTA_FIN.ITEM_CONVERSAO_RECEBER O"
               " WHERE D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO"
               " AND O.SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_receber)"
               " ORDER BY T.SEQUENCIAL_TITULO_RECEBER DESC");
  Q_TituloReceberGerado->ParamByName("sequencial_titulo_receber")->SetDataType(data::ftFloat);
  Q_VerificaBoleto = Consulta(this, "Q_VerificaBoleto",
                              "SELECT ID_TITULO_RECEBER_BOLETO FROM"
                              " ZELTA_FIN.TITULO_RECEBER_BOLETO"
                              " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
  Q_VerificaBoleto->ParamByName("sequencial_titulo_receber")->SetDataType(data::ftFloat);
}

double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Origem() const {
  return Numero(titulo_, "CHAVE") != 0 ? Numero(titulo_, "CHAVE")
                                       : Numero(titulo_, "SEQUENCIAL_TITULO_RECEBER");
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ProximoNumeroTitulo(double titulo) {
  data::TQuery t(&Database1());
  t.SetSQLText(
      "SELECT T.NUMERO_TITULO, T.CODIGO_EMPRESA, T.CODIGO_CLIENTE, T.SEQUENCIAL_ESPECIE_TITULO,"
      " P.SEPARADOR_SUFIXO_PARCELA FROM ZELTA_FIN.TITULO_RECEBER T"
      " LEFT JOIN ZELTA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T");
  t.ParamByName("T")->SetAsFloat(titulo);
  t.Open();
  if (t.Eof()) throw rtl::Exception("Título " + Inteiro(titulo) + " não encontrado.");
  const std::string separador = Texto(t, "SEPARADOR_SUFIXO_PARCELA");
  const auto empresa = static_cast<std::int64_t>(Numero(t, "CODIGO_EMPRESA"));
  auto proximo = [&](const std::string& numero) {
    const TNumeroTitulo n = DivideNumeroTitulo(numero, separador);
    const long long parcela = n.parcela + 1;
    const std::string prefixo = rtl::Trim(n.prefixo).empty() ? std::to_string(parcela) : n.prefixo;
    std::string r = FormataNumeroTituloReceber(prefixo, separador, "", empresa, parcela);
    if (!rtl::Trim(n.sufixo).empty()) r += "/" + n.sufixo;
    return r;
  };
  // The number is compared as it stands: "_" and "%" are letters of a title number here.
  data::TQuery localiza(&Database1());
  localiza.SetSQLText(
      "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER"
      " WHERE NUMERO_TITULO = :NUMERO_TITULO AND CODIGO_EMPRESA = :E AND CODIGO_CLIENTE = :C"
      " AND NVL(SEQUENCIAL_ESPECIE_TITULO, 0) = NVL(:S, 0)");
  std::string numero = proximo(Texto(t, "NUMERO_TITULO"));
  for (int volta = 0; volta < 1000; ++volta) {
    localiza.Close();
    localiza.ParamByName("NUMERO_TITULO")->SetAsString(numero);
    localiza.ParamByName("E")->SetValue(t.FieldByName("CODIGO_EMPRESA")->Value());
    localiza.ParamByName("C")->SetValue(t.FieldByName("CODIGO_CLIENTE")->Value());
    localiza.ParamByName("S")->SetValue(t.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
    localiza.Open();
    if (localiza.Eof() || Numero(localiza, "SEQUENCIAL_TITULO_RECEBER") <= 0) break;
    numero = proximo(numero);
  }
  v_numero_titulo = numero;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TObject* Sender) {
  TF_Consult_Form5::FormShow(Sender);
  txtCliente->SetCaption(Texto(titulo_, "CODIGO_CLIENTE") + " - " +
                         Texto(titulo_, "RAZAO_SOCIAL_CLIENTE"));
  edtContaContabil->SetText(Texto(titulo_, "CODIGO_EMPENHO"));
  txtDescricaoContaContabil->SetCaption(Texto(titulo_, "DESCRICAO_EMPENHO"));
  edtEspecieCobranca->SetText(Texto(titulo_, "ID_ESPECIE_COBRANCA"));
  txtDescricaoEspecieCobranca->SetCaption(Texto(titulo_, "DESCRICAO_ESPECIE_COBRANCA"));
  const bool correspondente = !Texto(titulo_, "BANCO_CORRESPONDENTE").empty();
  edtBanco->SetText(Texto(titulo_, correspondente ? "BANCO_CORRESPONDENTE" : "CODIGO_BANCO"));
  edtContaCorrente->SetText(
      Texto(titulo_, correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA"));
  v_sequencial_conta_corrente =
      Numero(titulo_, correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE");
  txtDescricaoBanco->SetCaption(Texto(titulo_, "NOME_BANCO"));
  txtDescricaoContaCorrente->SetCaption(Texto(titulo_, "NOME_CONTA_CORRENTE"));
  NewCodBanco = rtl::StrToFloatDef(edtBanco->Text(), 0);
  cxRadioGroupValorClick(cxRadioGroupValor);
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  const data::TField* venc = titulo_.FindField("DATA_VENCIMENTO");
  const rtl::TDateTime vencimento =
      venc && !venc->IsNull() ? rtl::DateOf(venc->AsDateTime()) : hoje;
  edtDataVencimento->SetDate(vencimento < hoje ? hoje : vencimento);
  ProximoNumeroTitulo(Origem());
  edtTitulo->SetText(v_numero_titulo);
  EstadoGerado(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TObject*) {
  txtValor->SetCaption(rtl::FormatFloat(
      "###,###,##0.00",
      Numero(titulo_, cxRadioGroupValor->ItemIndex() == 1 ? "VALOR_ATUALIZADO" : "VALOR_ABERTO")));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::EstadoGerado(bool gerado) {
  MudaLegendaBotao(B_Gravar, gerado ? "&Desfazer" : "&Gravar");
  B_Gravar->SetEnabled(true);
  b_detalhe->SetEnabled(gerado);
  b_imprime->SetEnabled(gerado);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(TObject*) {
  if (rtl::Trim(edtEspecieCobranca->Text()).empty()) {
    txtDescricaoEspecieCobranca->SetCaption("< Todos >");
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DESCRICAO, TIPO, CODIGO_BANCO FROM ZELTA_FIN.ESPECIE_COBRANCA"
      " WHERE ID_ESPECIE_COBRANCA = :E");
  q.ParamByName("E")->SetAsFloat(rtl::StrToFloatDef(edtEspecieCobranca->Text(), -1));
  q.Open();
  txtDescricaoEspecieCobranca->SetCaption(Texto(q, "DESCRICAO"));
  edtContaCorrente->SetText("");
  txtDescricaoContaCorrente->SetCaption("");
  v_sequencial_conta_corrente = 0;
  const bool trava =
      !q.Eof() && Texto(q, "TIPO") == "CO" && Texto(titulo_, "BANCO_CORRESPONDENTE").empty();
  if (trava) {
    edtBanco->SetText(Texto(q, "CODIGO_BANCO"));
    edtBancoExit(edtBanco);
  }
  edtBanco->SetEnabled(!trava);
  edtBanco->SetColor(trava ? clBtnFace : clWindow);
  btnBanco->SetEnabled(!trava);
}

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ContasDaEmpresa() const {
  return utilizaEmpresaLocal_ == 1 ? kDaEmpresa : "";
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(TObject*) {
  const std::string texto = rtl::Trim(edtContaContabil->Text());
  if (texto.empty()) return;
  const rtl::Variant codigo(static_cast<long long>(rtl::StrToFloatDef(texto, -1)));
  txtDescricaoContaContabil->SetCaption(
      TextoVariant(BuscaValor("ZELTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", codigo)));
  const int unificado = tela_.PlanoContasUnificado;
  if (unificado == 1 && tela_.VerificaContaContabil) tela_.VerificaContaContabil(codigo);
  auto recusa = [this](const char* mensagem) {
    MessageDlg(mensagem, mtWarning, {mbOK});
    if (edtContaContabil->CanFocus()) edtContaContabil->SetFocus();
    rtl::Abort();
  };
  data::TQuery q(&Database1());
  if (unificado != 0) {
    q.SetSQLText(
        "SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM ZELTA_GER.EMPENHO E,"
        " ZELTA_FIS.CONTA_CONTABIL C WHERE E.CODIGO_EMPENHO = C.CONTA"
        " AND E.CODIGO_EMPENHO = :CODIGO"
        " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0" +
        std::string(kDaEmpresa));
    q.ParamByName("EMPRESA")->SetValue(titulo_.FieldByName("CODIGO_EMPRESA")->Value());
  } else {
    q.SetSQLText(
        "SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM ZELTA_GER.EMPENHO E"
        " WHERE E.CODIGO_EMPENHO = :CODIGO");
  }
  q.ParamByName("CODIGO")->SetValue(codigo);
  q.Open();
  // A commitment that is no account of the company is as good as a deactivated one.
  if (q.Eof() || Numero(q, "ATIVO") == 0)
    recusa(unificado != 0 ? "Conta Contábil Desativada!!" : "Empenho Desativado!!");
  if (Numero(q, "TIPO_EMPENHO_FINANCEIRO") == 0)
    recusa(unificado != 0 ? "Conta Contábil não ativada para Financeiro!!"
                          : "Empenho não ativado para Financeiro!!");
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(TObject*) {
  std::string sql =
      "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""
      " FROM ZELTA_GER.EMPENHO E, ZELTA_GER.GRUPO_EMPENHO G"
      " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')"
      " AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.DESCRICAO LIKE :WordSearch";
  std::vector<std::pair<std::string, rtl::Variant>> binds;
  if (tela_.PlanoContasUnificado != 0) {
    sql +=
        " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO"
        " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0" +
        std::string(kDaEmpresa) + ")";
    binds.emplace_back("EMPRESA", titulo_.FieldByName("CODIGO_EMPRESA")->Value());
  }
  const rtl::Variant v = Pesquisa(this, sql + " ORDER BY E.CODIGO_EMPENHO", 2, binds);
  if (v.IsNull()) return;
  edtContaContabil->SetText(v.AsString());
  edtContaContabilExit(edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(TObject*) {
  const rtl::Variant v = Pesquisa(
      this,
      "SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\""
      " FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
      2);
  if (v.IsNull()) return;
  edtEspecieCobranca->SetText(v.AsString());
  edtEspecieCobrancaExit(edtEspecieCobranca);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(TObject*) {
  const rtl::Variant v =
      Pesquisa(this,
               "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZELTA_FIN.BANCO"
               " WHERE NOME LIKE :WordSearch ORDER BY NOME",
               2);
  if (v.IsNull()) return;
  OldCodBanco = rtl::StrToFloatDef(edtBanco->Text(), 0);
  edtBanco->SetText(v.AsString());
  edtBancoExit(edtBanco);
}

rtl::Variant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int coluna) {
  std::vector<std::pair<std::string, rtl::Variant>> binds = {
      {"BANCO", rtl::Variant(rtl::StrToFloatDef(edtBanco->Text(), 0))}};
  if (utilizaEmpresaLocal_ == 1)
    binds.emplace_back("EMPRESA", titulo_.FieldByName("CODIGO_EMPRESA_LOCAL")->Value());
  const rtl::Variant v =
      Pesquisa(this,
               "SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.CODIGO_BANCO \"Banco\","
               " A.NUMERO_AGENCIA \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\""
               " FROM ZELTA_FIN.CONTA_CORRENTE C, ZELTA_FIN.AGENCIA A"
               " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :BANCO"
               " AND C.NOME LIKE :WordSearch" +
                   ContasDaEmpresa() + " ORDER BY C.NUMERO_CONTA",
               coluna, binds);
  return v;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(TObject*) {
  const rtl::Variant chave = pesquisaContaCorrente(5);
  if (chave.IsNull()) return;
  EscolheConta(chave.AsFloat());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::EscolheConta(double chave) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NUMERO_CONTA, NOME FROM ZELTA_FIN.CONTA_CORRENTE"
      " WHERE SEQUENCIAL_CONTA_CORRENTE = :C");
  q.ParamByName("C")->SetAsFloat(chave);
  q.Open();
  v_sequencial_conta_corrente = q.Eof() ? 0 : chave;
  edtContaCorrente->SetText(Texto(q, "NUMERO_CONTA"));
  txtDescricaoContaCorrente->SetCaption(Texto(q, "NOME"));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(TObject*) {
  const double banco = rtl::StrToFloatDef(edtBanco->Text(), 0);
  if (banco == 0) {
    txtDescricaoBanco->SetCaption("");
    NewCodBanco = 0;
    return;
  }
  const rtl::Variant nome =
      BuscaValor("ZELTA_FIN.Banco", "Nome", "CODIGO_BANCO", rtl::Variant(Inteiro(banco)));
  if (nome.IsNull()) {
    MessageDlg("Banco inválido! Verifique!", mtWarning, {mbOK});
    if (edtBanco->CanFocus()) edtBanco->SetFocus();
    rtl::Abort();
  }
  txtDescricaoBanco->SetCaption(nome.AsString());
  NewCodBanco = banco;
  const rtl::Variant porConta = LeConfiguracao("CONTA_CORRENTE_TITULO_RECEBER");
  if (!porConta.IsNull() && porConta.AsFloat() == 1 && banco != OldCodBanco) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME FROM ZELTA_FIN.BANCO B,"
        " ZELTA_FIN.CONTA_CORRENTE C WHERE B.CODIGO_BANCO = :B"
        " AND C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE");
    q.ParamByName("B")->SetAsFloat(banco);
    q.Open();
    if (!q.Eof() && !Texto(q, "NUMERO_CONTA").empty()) {
      edtContaCorrente->SetText(Texto(q, "NUMERO_CONTA"));
      txtDescricaoContaCorrente->SetCaption(Texto(q, "NOME"));
      v_sequencial_conta_corrente = Numero(q, "SEQUENCIAL_CONTA_CORRENTE");
    }
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(TObject*) {
  const std::string numero = rtl::Trim(edtContaCorrente->Text());
  if (numero.empty() || numero == "0") {
    v_sequencial_conta_corrente = 0;
    txtDescricaoContaCorrente->SetCaption("");
    return;
  }
  try {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME FROM ZELTA_FIN.CONTA_CORRENTE C,"
        " ZELTA_FIN.AGENCIA A WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
        " AND A.CODIGO_BANCO = :B AND C.NUMERO_CONTA = :N" +
        ContasDaEmpresa() + " ORDER BY C.SEQUENCIAL_CONTA_CORRENTE");
    q.ParamByName("B")->SetAsFloat(rtl::StrToFloatDef(edtBanco->Text(), 0));
    q.ParamByName("N")->SetAsString(numero);
    if (utilizaEmpresaLocal_ == 1)
      q.ParamByName("EMPRESA")->SetValue(titulo_.FieldByName("CODIGO_EMPRESA_LOCAL")->Value());
    q.Open();
    if (q.RecordCount() >= 2) {
      MessageDlg(
          "Existem várias contas correntes com o número informado..\r Informe a conta corrente "
          "desejada na pesquisa a seguir!",
          mtWarning, {mbOK});
      const rtl::Variant chave = pesquisaContaCorrente(5);
      if (chave.IsNull()) {
        edtContaCorrente->SetText("0");
        txtDescricaoContaCorrente->SetCaption("");
        v_sequencial_conta_corrente = 0;
      } else {
        EscolheConta(chave.AsFloat());
      }
      return;
    }
    v_sequencial_conta_corrente = Numero(q, "SEQUENCIAL_CONTA_CORRENTE");
    txtDescricaoContaCorrente->SetCaption(Texto(q, "NOME"));
  } catch (const std::exception&) {
    edtContaCorrente->SetText("");
    txtDescricaoContaCorrente->SetCaption("");
    v_sequencial_conta_corrente = 0;
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::AbreGerado() {
  Q_TituloReceberGerado->Close();
  Q_TituloReceberGerado->ParamByName("sequencial_titulo_receber")->SetAsFloat(Origem());
  Q_TituloReceberGerado->Open();
}

double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TituloGerado() {
  AbreGerado();
  return Q_TituloReceberGerado->IsEmpty()
             ? 0
             : Numero(*Q_TituloReceberGerado, "SEQUENCIAL_TITULO_RECEBER");
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TObject*) {
  if (B_Gravar->Caption() == "&Desfazer")
    Desfaz();
  else
    Grava();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Grava() {
  const double banco = rtl::StrToFloatDef(edtBanco->Text(), 0);
  if (BuscaValor("ZELTA_FIN.Banco", "Nome", "CODIGO_BANCO", rtl::Variant(Inteiro(banco)))
          .IsNull()) {
    MessageDlg("Banco inválido! Verifique!", mtWarning, {mbOK});
    if (edtBanco->CanFocus()) edtBanco->SetFocus();
    rtl::Abort();
  }
  data::TQuery c(&Database1());
  c.SetSQLText(
      "SELECT COUNT(*) N FROM ZELTA_FIN.CONTA_CORRENTE C, ZELTA_FIN.AGENCIA A"
      " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :B"
      " AND C.SEQUENCIAL_CONTA_CORRENTE = :K AND C.NUMERO_CONTA = :N");
  c.ParamByName("B")->SetAsFloat(banco);
  c.ParamByName("K")->SetAsFloat(v_sequencial_conta_corrente);
  c.ParamByName("N")->SetAsString(rtl::Trim(edtContaCorrente->Text()));
  c.Open();
  if (c.FieldByName("N")->AsInteger() == 0) {
    MessageDlg("Número da conta inválido ou não pertence ao Banco! Verifique!", mtWarning, {mbOK});
    if (edtContaCorrente->CanFocus()) edtContaCorrente->SetFocus();
    rtl::Abort();
  }
  BlocoProprio(
      "begin zelta_fin.pkg_titulo_receber.gera_titulo_complementar(p_sequencial_titulo_receber"
      " => :p_sequencial_titulo_receber, p_numero_titulo => :p_numero_titulo, p_conta_contabil"
      " => :p_conta_contabil, p_especie_cobranca => :p_especie_cobranca, p_banco => :p_banco,"
      " p_conta_corrente => :p_conta_corrente, p_data_vencimento => :p_data_vencimento,"
      " p_origem_processo => :p_origem_processo, p_tipo_valor => :p_tipo_valor); end;",
      [this, banco](data::TQuery& b) {
        b.ParamByName("p_sequencial_titulo_receber")->SetAsFloat(Origem());
        b.ParamByName("p_numero_titulo")->SetAsString(rtl::Trim(edtTitulo->Text()));
        const std::string conta = rtl::Trim(edtContaContabil->Text());
        if (conta.empty())
          b.ParamByName("p_conta_contabil")->SetValue(rtl::Variant());
        else
          b.ParamByName("p_conta_contabil")->SetAsString(conta);
        b.ParamByName("p_especie_cobranca")
            ->SetAsFloat(rtl::StrToFloatDef(edtEspecieCobranca->Text(), 0));
        b.ParamByName("p_banco")->SetAsFloat(banco);
        b.ParamByName("p_conta_corrente")->SetAsFloat(v_sequencial_conta_corrente);
        b.ParamByName("p_data_vencimento")->SetAsDateTime(edtDataVencimento->Date());
        b.ParamByName("p_origem_processo")->SetAsString(v_origem_processo);
        b.ParamByName("p_tipo_valor")
            ->SetAsString(cxRadioGroupValor->ItemIndex() == 1 ? "VT" : "VA");
      });
  const double gerado = TituloGerado();
  if (gerado == 0) return;
  MessageDlg("Conversão realizada com sucesso! Gerado a Chave " + Inteiro(gerado), mtInformation,
             {mbOK});
  EstadoGerado(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Desfaz() {
  if (MessageDlg("Deseja realmente desfazer a Conversão do Título?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  const double gerado = TituloGerado();
  Q_VerificaBoleto->Close();
  Q_VerificaBoleto->ParamByName("sequencial_titulo_receber")->SetAsFloat(gerado);
  Q_VerificaBoleto->Open();
  if (!Q_VerificaBoleto->IsEmpty()) {
    MessageDlg("Operação não permitida o boleto já foi impresso!", mtError, {mbOK});
    return;
  }
  BlocoProprio(
      "begin zelta_fin.pkg_titulo_receber.exclui_titulo_complementar(:p_sequencial_titulo_receber);"
      " end;",
      [this](data::TQuery& b) {
        b.ParamByName("p_sequencial_titulo_receber")->SetAsFloat(Origem());
      });
  if (TituloGerado() != 0) return;
  MessageDlg("Conversão desfeita com sucesso!", mtInformation, {mbOK});
  EstadoGerado(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TObject*) {
  const double gerado = TituloGerado();
  if (gerado == 0) return;
  data::TQuery& g = *Q_TituloReceberGerado;
  Q_VerificaBoleto->Close();
  Q_VerificaBoleto->ParamByName("sequencial_titulo_receber")->SetAsFloat(gerado);
  Q_VerificaBoleto->Open();
  const rtl::Variant conta = g.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value();
  if (!Q_VerificaBoleto->IsEmpty()) {
    const std::string tipo = TipoRemessaConta(conta);
    if (tipo != "PM" && tipo != "PA") {
      TF_eDocImpressaoBoleto::ImprimeBoletoGerado(gerado, true);
      return;
    }
    // Registered again and printed; no second file is stored.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, rtl::Variant(gerado));
    data::TQuery boletos(&Database1());
    boletos.SetSQLText(SqlParametrosPlugBoleto());
    boletos.ParamByName("OPCAO_VALOR")->SetAsInteger(0);
    boletos.ParamByName("DATA_BASE")->SetAsDateTime(rtl::DateOf(rtl::Now()));
    boletos.ParamByName("TITULO_RECEBER")->SetAsFloat(gerado);
    boletos.Open();
    data::TQuery obs(&Database1());
    obs.SetSQLText(SqlObsBancoPlugBoleto());
    IncluirBoletosPlugBoleto(boletos, obs);
    data::TQuery pedido(&Database1());
    pedido.SetSQLText(SqlSolicitaPlugBoleto());
    pedido.ParamByName("TITULO_RECEBER")->SetAsFloat(gerado);
    ImprimirBoletosPlugBoleto(pedido, "Print");
    return;
  }
  const double correspondente = Numero(g, "SEQ_CONTA_CORRESPONDENTE");
  const double contaBoleto = correspondente != 0 ? correspondente
                             : conta.IsNull()    ? 0
                                                 : conta.AsFloat();
  const std::string numeroConta =
      TextoVariant(BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "NUMERO_CONTA",
                              "SEQUENCIAL_CONTA_CORRENTE", rtl::Variant(contaBoleto)));
  if (!BoletoHomologado(numeroConta, true,
                        static_cast<std::int64_t>(Numero(g, "ID_ESPECIE_COBRANCA")),
                        static_cast<std::int64_t>(contaBoleto)))
    return;
  const rtl::Variant desconto =
      BuscaValor("ZELTA_VEN.PARAMETROS", "DESCONTO_ABATIMENTO_BOLETO", "CODIGO_EMPRESA",
                 g.FieldByName("CODIGO_EMPRESA")->Value());
  auto* d = vcl::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this, tela_);
  try {
    d->setSequencialTitulo(gerado);
    d->habilitaOpcaoValorDocumento(!desconto.IsNull() && desconto.AsInteger() == 1);
    d->ShowModal();
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(TObject*) {
  if (TituloGerado() == 0) return;
  data::TQuery& g = *Q_TituloReceberGerado;
  auto* v = vcl::Create<TForm>(this);
  v->SetName("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza");
  v->SetCaption("Detalhes Título Receber");
  v->SetBorderStyle(bsSingle);
  v->SetPosition(poScreenCenter);
  struct TLinha {
    const char* rotulo;
    const char* campo;
    const char* formato;
  };
  const TLinha linhas[] = {
      {"Chave", "SEQUENCIAL_TITULO_RECEBER", ""},
      {"Empresa", "CODIGO_EMPRESA", ""},
      {"Empresa Local", "CODIGO_EMPRESA_LOCAL", ""},
      {"Número", "NUMERO_TITULO", ""},
      {"Cliente", "RAZAO_SOCIAL_CLIENTE", ""},
      {"Agente", "CODIGO_REPRESENTANTE", ""},
      {"Conta Contábil", "CODIGO_EMPENHO", ""},
      {"Espécie Cobrança", "ID_ESPECIE_COBRANCA", ""},
      {"Banco", "CODIGO_BANCO", ""},
      {"Emissão", "DATA_EMISSAO", "dd/mm/yyyy"},
      {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", "dd/mm/yyyy"},
      {"Vencimento", "DATA_VENCIMENTO", "dd/mm/yyyy"},
      {"Valor", "VALOR", ",0.00"},
      {"Multa", "MULTA", ",0.00"},
      {"Mora Diária", "MORA_DIARIA", ",0.0000"},
      {"Desconto", "DESCONTO", ",0.00"},
      {"Valor Atualizado", "VALOR_ATUALIZADO", ",0.00"},
      {"Nosso Número", "NUMERO_TITULO_BANCO", ""},
  };
  int y = 12;
  for (const TLinha& l : linhas) {
    controles::Rotulo(v, v, l.rotulo, 12, y, 150);
    const data::TField* f = g.FindField(l.campo);
    std::string texto;
    if (f && !f->IsNull()) {
      if (std::string(l.formato).rfind("dd", 0) == 0)
        texto = rtl::FormatDateTime(l.formato, f->AsDateTime());
      else if (*l.formato)
        texto = rtl::FormatFloat(l.formato, f->AsFloat());
      else
        texto = f->AsString();
    }
    auto* e = controles::Campo(v, v, std::string("edt") + l.campo, 170, y - 3, 300);
    e->SetText(texto);
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
    y += 26;
  }
  v->SetClientWidth(490);
  v->SetClientHeight(y + 8);
  try {
    v->ShowModal();
  } catch (...) {
    v->Free();
    throw;
  }
  v->Free();
}
