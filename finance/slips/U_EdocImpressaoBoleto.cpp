#include "finance/slips/U_EdocImpressaoBoleto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "finance/slips/CobreBemX.h"
#include "finance/slips/ConteudoBoleto.h"
#include "finance/slips/HomologacaoBoleto.h"
#include "finance/slips/ServicosBoleto.h"
#include "finance/slips/SqlBoleto.h"
#include "finance/slips/U_Rel_DivergenciaHomologacao.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/services/U_Notify.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/data/Session.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;

namespace {

using data::TDataSet;

using campo::Data;
using campo::Inteiro;
using campo::Numero;
using campo::Texto;

std::string TextoVariant(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Primeiros70(const std::string& texto) {
  return TTextoLimitado<70>(texto).Texto();
}

// A title's slip is stored under this name when its own is blank.
std::string NomeReserva(double titulo) {
  char chave[32];
  std::snprintf(chave, sizeof chave, "%.0f", titulo);
  const std::string agora = rtl::FormatDateTime("ddmmyyyyhhnnsszzz", rtl::Now());
  return "Tit" + std::string(chave) + agora + ".pdf";
}

// A stored name made a plain file name of the temporary folder.
std::string NomeSeguro(const std::string& nome) {
  std::string n = NomeArquivoValido(rtl::Trim(nome));
  if (n == "." || n == "..") return "";
  return n;
}

// The run's own transaction, or a savepoint inside the caller's: what one title writes stays
// or goes together, and a caller's transaction is never committed here.
class TTransacaoTitulo {
 public:
  explicit TTransacaoTitulo(data::TDatabase& db) : db_(db), propria_(!db.InTransaction()) {
    if (propria_)
      db_.StartTransaction();
    else
      db_.GetSession().Savepoint(kMarca);
  }
  ~TTransacaoTitulo() {
    if (!aberta_) return;
    try {
      Desfaz();
    } catch (...) {
    }
  }
  void Confirma() {
    if (propria_)
      db_.Commit();
    else
      db_.GetSession().ReleaseSavepoint(kMarca);
    aberta_ = false;
  }
  void Desfaz() {
    aberta_ = false;
    if (propria_)
      db_.Rollback();
    else
      db_.GetSession().RollbackToSavepoint(kMarca);
  }

 private:
  static constexpr const char* kMarca = "BOLETO_TITULO";
  data::TDatabase& db_;
  bool propria_;
  bool aberta_ = true;
};

}  // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(vcl::TComponent* AOwner) : TFilter(AOwner) {
  SetName("F_eDocImpressaoBoleto");
  SetCaption("Detalhe Nota Faturada");
  NotificacaoLogada = false;
  RegistraCobreBemX();
  auto consulta = [this](const std::string& sql) {
    consultas_.push_back(std::make_unique<data::TQuery>(&Database1()));
    if (!sql.empty()) consultas_.back()->SetSQLText(sql);
    return consultas_.back().get();
  };
  Q_Impressao_Boleto_Laser = consulta(SqlBoletoLaser());
  Q_Impressao_Boleto_Avulsa_Laser = consulta(SqlBoletoAvulso());
  Q_Parametros = consulta(SqlParametrosBoleto());
  Q_ParametrosFinanceiro = consulta(SqlParametrosFinanceiroBoleto());
  Q_DadosCedente = consulta(SqlDadosCedente());
  Q_AgenciaBoleto = consulta(SqlAgenciaBoleto());
  Q_Observacao_Banco = consulta(
      "SELECT NVL((SELECT C.OBSERVACAO_BOLETO FROM ZELTA_FIN.CONTA_CORRENTE C"
      " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
      " AND C.UTILIZA_OBSERVACAO_BOLETO = 1),"
      " (SELECT B.OBSERVACAO_BOLETO FROM ZELTA_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO))"
      " OBSERVACAO_BOLETO,"
      " NVL((SELECT C.GERAR_OBS_PADRAO_VARIAVEIS FROM ZELTA_FIN.CONTA_CORRENTE C"
      " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
      " AND C.UTILIZA_OBSERVACAO_BOLETO = 1), 0) GERAR_OBS_PADRAO_VARIAVEIS"
      " FROM DUAL");
  sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().Text();
  sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL().Text();
  bltBoleto = std::make_unique<TBltTitulo>();

  data::TQuery metodo(&Database1());
  metodo.SetSQLText("SELECT calculo_faturamento FROM ZELTA.config_zelta");
  metodo.Open();
  Metodo_Faturamento = metodo.Eof() ? std::string() : Texto(metodo, "CALCULO_FATURAMENTO");
  Calculo_Mora = TextoVariant(LeConfiguracao("calculo_mora"));
  Calculo_Multa = TextoVariant(LeConfiguracao("calculo_multa"));
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

TFonteBoleto TF_eDocImpressaoBoleto::FonteBoleto() const {
  TFonteBoleto f;
  f.Titulo = Q_Impressao_Boleto_Laser;
  f.Agencia = Q_AgenciaBoleto;
  f.Cedente = Q_DadosCedente;
  f.Parametros = Q_Parametros;
  f.ParametrosFinanceiro = Q_ParametrosFinanceiro;
  f.ObservacaoBanco = Q_Observacao_Banco;
  f.CodigoBanco = Codigo_Banco;
  f.BancoCorrespondente = Banco_Correspondente;
  f.SequencialConta = sequencial_conta;
  f.NossoNumero = NumeroBoletoTitulo;
  f.MetodoFaturamento = Metodo_Faturamento;
  f.CalculoMora = Calculo_Mora;
  f.CalculoMulta = Calculo_Multa;
  return f;
}

// The content steps run on a content object that starts from this window's state and gives
// back what they leave.
template <class F>
auto TF_eDocImpressaoBoleto::ComConteudo(F&& passo) {
  const TFonteBoleto fonte = FonteBoleto();
  TConteudoBoleto c(fonte, kRegrasEmissaoBoleto);
  c.ObservacaoValorAbatimento = ObservacaoValorAbatimento;
  c.ObservacaoDiasProtesto = ObservacaoDiasProtesto;
  c.ObservacaoBoleto = V_ObservacaoBoleto;
  c.ObservacaoTitulo = observacaoTitulo_;
  c.PostoAgencia = V_PostoAgencia;
  c.DadosAgenciaBoleto = V_DadosAgenciaBoleto;
  c.CaminhoExe = CaminhoExe;
  c.CobreBemX = CobreBemX;
  struct Devolve {
    TF_eDocImpressaoBoleto& j;
    TConteudoBoleto& c;
    ~Devolve() {
      j.ObservacaoValorAbatimento = c.ObservacaoValorAbatimento;
      j.ObservacaoDiasProtesto = c.ObservacaoDiasProtesto;
      j.V_ObservacaoBoleto = c.ObservacaoBoleto;
      j.observacaoTitulo_ = c.ObservacaoTitulo;
      j.V_PostoAgencia = c.PostoAgencia;
      j.V_DadosAgenciaBoleto = c.DadosAgenciaBoleto;
      j.CaminhoExe = c.CaminhoExe;
      j.CobreBemX = c.CobreBemX;
    }
  } devolve{*this, c};
  return passo(c);
}

void TF_eDocImpressaoBoleto::Para(const std::string& texto) const {
  if (ImpressaoBoletoPelaTelaTituloReceber) throw rtl::Exception(texto);
  vcl::MessageDlg(texto, vcl::mtError, {vcl::mbOK});
  rtl::Abort();
}

// ------------------------------------------------------------------------- generation

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar,
                                                    bool SomenteLinhaDigitavel) {
  const rtl::TDateTime hoje = rtl::DateOf(rtl::Now());
  auto janela = JanelaEdocServidor();
  if (!janela || !janela->Exibindo) janela = JanelaEdocNativo();
  if (janela && janela->Exibindo && janela->AbaNFSeVisivel && Operacao == opVisualizar)
    return GerarBoleto("M", "I", 0, hoje, "", false, Enviar, SomenteLinhaDigitavel);
  return GerarBoleto("A", Operacao == opVisualizar ? "I" : "N", 0, hoje, "", false, Enviar,
                     SomenteLinhaDigitavel);
}

void TF_eDocImpressaoBoleto::VerificaBancoConta(const TDataSet& linha) const {
  if (!rtl::Trim(Texto(linha, "SUPPLIER_CODIGO_AUTORIZACAO")).empty()) return;
  if (linha.FieldByName("CODIGO_BANCO")->IsNull())
    Para("O título referente a nota " + Texto(linha, "NOTA_SAIDA") +
         " não esta relacionado a nenhum banco!");
  if (linha.FieldByName("CONTA_CORRENTE_DEFAULT")->IsNull())
    Para("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
}

void TF_eDocImpressaoBoleto::AbreAgencia() {
  ComConteudo([](TConteudoBoleto& c) { c.AbreAgencia(); });
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const std::string& Origem, const std::string& Operacao,
                                         int OpcaoValor, rtl::TDateTime DataBase,
                                         const std::string& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
  bool result = true;
  std::vector<std::string> impressao;
  bool imprimeNoFim = false;
  VDivergenciaHomologacao = false;

  auto janela = JanelaEdocServidor();
  if (!janela || !janela->Exibindo) janela = JanelaEdocNativo();
  const bool avulso =
      janela && janela->Exibindo && (janela->AbaNFeVisivel || janela->AbaNFSeVisivel);
  data::TQuery& q = *Q_Impressao_Boleto_Laser;
  q.Close();
  q.SetSQLText(avulso ? sql_boleto_avulso : sql_boleto_laser);
  AtivaTrechoSQL(q, {"CRITERIO-00", "CRITERIO-01"}, false);
  if (Origem == "A") {
    AtivaTrechoSQL(q, {"CRITERIO-01"}, true);
    q.SQL().Add(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ");
  } else {
    AtivaTrechoSQL(q, {"CRITERIO-00"}, true);
    q.SQL().Add(" ORDER BY t.sequencial_titulo_receber ");
  }
  q.ParamByName("DATA_BASE")->SetAsDateTime(DataBase);
  q.ParamByName("OPCAO_VALOR")->SetAsInteger(OpcaoValor);
  q.Open();
  if (q.Eof()) Para("Não há boletos a serem impressos!");

  Q_ParametrosFinanceiro->Close();
  Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
      ->SetValue(q.FieldByName("CODIGO_EMPRESA")->Value());
  Q_ParametrosFinanceiro->Open();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(q.FieldByName("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();
  Q_DadosCedente->Close();
  Q_DadosCedente->ParamByName("EMPRESA")->SetValue(q.FieldByName("EMPRESA_LOCAL")->Value());
  Q_DadosCedente->Open();

  for (; !q.Eof(); q.Next()) {
    // Every title is checked, not only the first: a later one without bank or account would
    // otherwise reach the engine with empty values.
    VerificaBancoConta(q);
    if (q.FieldByName("SITUACAO_APROVACAO")->AsString() != "A" && !SomenteLinhaDigitavel)
      Para(
          "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de "
          "Saída não autorizada!");
    const double titulo = Numero(q, "SEQUENCIAL_TITULO_RECEBER");
    bool enviar = Enviar;
    bool listado = true;
    if (Origem == "A" && Enviar && Inteiro(q, "NAO_EMITE_BOLETO_FATURAMENTO") == 1) {
      enviar = false;
      listado = false;
    } else if (enviaApenasSeNaoExistir_ == 1) {
      data::TQuery existe(&Database1());
      existe.SetSQLText(
          "SELECT 1 FROM ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = "
          ":SEQ_BOLETO");
      existe.ParamByName("SEQ_BOLETO")->SetAsFloat(titulo);
      existe.Open();
      const bool armazenado = !existe.Eof();
      listado = !armazenado;
      imprimeNoFim = !armazenado;
    } else {
      imprimeNoFim = true;
    }
    V_DadosAgenciaBoleto.clear();
    V_PostoAgencia.clear();
    V_ObservacaoBoleto.clear();
    if (!rtl::Trim(Texto(q, "SUPPLIER_CODIGO_AUTORIZACAO")).empty()) regerar = false;

    std::string arquivo;
    if (!regerar) {
      arquivo = carregarBoleto(titulo);
      if (!arquivo.empty()) {
        if (Operacao == "N") {
          if (GerarNotificacaoEnvioBoleto(titulo, arquivo, enviar)) {
            result = true;
          } else {
            result = false;
            imprimeNoFim = false;
            regerar = false;
          }
        } else {
          result = true;
        }
      }
    }
    if (regerar || arquivo.empty()) {
      if (!NovoBoleto(Origem, OpcaoValor, Justificativa, enviar, result, imprimeNoFim, arquivo))
        continue;
    }
    if (listado && !arquivo.empty()) impressao.push_back(arquivo);
  }
  // Titles drawn by the component list nothing: with nothing listed there is nothing to merge.
  if (imprimeNoFim && Faturamento == 0 && !impressao.empty())
    result = ImprimeBoletosGerados(impressao);
  return result;
}

bool TF_eDocImpressaoBoleto::NovoBoleto(const std::string& Origem, int OpcaoValor,
                                        const std::string& Justificativa, bool enviar, bool& result,
                                        bool& imprimeNoFim, std::string& arquivo) {
  data::TQuery& q = *Q_Impressao_Boleto_Laser;
  Seq_Titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  Codigo_Banco = q.FieldByName("CODIGO_BANCO")->Value();
  Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE")->Value();
  conta_correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value();
  AbreAgencia();
  const double titulo = Seq_Titulo.AsFloat();

  data::TDatabase& db = Database1();
  TTransacaoTitulo transacao(db);
  {
    data::TQuery bloco(&db);
    bloco.SetSQLText(
        "begin ZELTA_FIN.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); end;");
    bloco.ParamByName("p_sequencial_titulo_receber")->SetAsFloat(titulo);
    bloco.ExecSQL();
  }
  NumeroBoletoTitulo = TextoVariant(BuscaValor("ZELTA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO",
                                               "SEQUENCIAL_TITULO_RECEBER", Seq_Titulo));
  if (!Banco_Correspondente.IsNull()) {
    banco_NN = Banco_Correspondente;
    sequencial_conta = conta_correspondente;
  } else {
    banco_NN = Codigo_Banco;
    sequencial_conta = q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value();
  }
  VerificaFaixaNossoNumero(banco_NN, sequencial_conta);

  if (Inteiro(q, "UTILIZA_COBREBEMX") == 1) {
    if (Codigo_Banco.AsInteger() == 104 && !NumeroBoletoTitulo.empty())
      NumeroBoletoTitulo.erase(0, 1);
    ImprimeBoletoCobreBemX();
    // The component printed a slip with this number: it is kept. Nothing is stored, sent or
    // listed for such a title, and the run goes on with the next one.
    transacao.Confirma();
    return false;
  }

  bltBoleto = std::make_unique<TBltTitulo>();
  PreencheTituloBoleto(OpcaoValor);
  InstrucoesBoleto(OpcaoValor);
  const std::string linhaDigitavel = bltBoleto->CodigoBarra().LinhaDigitavel();
  const std::string localPagamento = Primeiros70(bltBoleto->LocalPagamento);
  const TLinhasInstrucao linhas = LinhasInstrucao();

  VDivergenciaHomologacao = false;
  if (ImpressaoBoletoPelaTelaTituloReceber) {
    VerificaHomologacaoBoleto();
    const rtl::Variant conta = conta_correspondente.IsNull()
                                   ? q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value()
                                   : conta_correspondente;
    const rtl::Variant especie = q.FieldByName("ID_ESPECIE_COBRANCA")->Value();
    if (ExisteDivergenciaHomologacao(conta, especie, Seq_Titulo)) {
      // The slip is refused: its number goes back, the divergences stay for the report.
      std::vector<std::array<rtl::Variant, 3>> divergencias;
      {
        data::TQuery d(&db);
        d.SetSQLText(
            "SELECT CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO"
            " FROM ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = :C"
            " AND ID_ESPECIE_COBRANCA = :E AND SEQUENCIAL_TITULO_RECEBER = :T");
        d.ParamByName("C")->SetValue(conta);
        d.ParamByName("E")->SetValue(especie);
        d.ParamByName("T")->SetValue(Seq_Titulo);
        d.Open();
        for (; !d.Eof(); d.Next())
          divergencias.push_back({d.FieldByName("CAMPO_ALTERADO")->Value(),
                                  d.FieldByName("VALOR_ANTIGO")->Value(),
                                  d.FieldByName("VALOR_NOVO")->Value()});
      }
      transacao.Desfaz();
      TTransacaoTitulo registro(db);
      {
        // The rollback brought back what the check had replaced.
        data::TQuery d(&db);
        d.SetSQLText(
            "DELETE FROM ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE"
            " = :C AND ID_ESPECIE_COBRANCA = :E AND SEQUENCIAL_TITULO_RECEBER = :T");
        d.ParamByName("C")->SetValue(conta);
        d.ParamByName("E")->SetValue(especie);
        d.ParamByName("T")->SetValue(Seq_Titulo);
        d.ExecSQL();
      }
      for (const auto& [campo, antigo, novo] : divergencias) {
        data::TQuery i(&db);
        i.SetSQLText(
            "INSERT INTO ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE,"
            " ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO,"
            " VALOR_NOVO) VALUES (:C, :E, :T, :CAMPO, :ANTIGO, :NOVO)");
        i.ParamByName("C")->SetValue(conta);
        i.ParamByName("E")->SetValue(especie);
        i.ParamByName("T")->SetValue(Seq_Titulo);
        i.ParamByName("CAMPO")->SetValue(campo);
        i.ParamByName("ANTIGO")->SetValue(antigo);
        i.ParamByName("NOVO")->SetValue(novo);
        i.ExecSQL();
      }
      registro.Confirma();
      vcl::MessageDlg(
          "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi "
          "alterada!",
          vcl::mtError, {vcl::mbOK});
      auto* relatorio = vcl::Create<TF_Rel_DivergenciaHomologacao>(this);
      try {
        relatorio->Pr_ImprimeDivergenciaHomologacao();
      } catch (...) {
        relatorio->Free();
        throw;
      }
      relatorio->Free();
      VDivergenciaHomologacao = true;
      return false;
    }
  }

  try {
    rtl::TStringList instrucoes;
    arquivo = bltBoleto->GerarPDF("X", Origem, instrucoes);
    GravaBoletoGerado(arquivo, Origem, titulo, Numero(q, "VALOR"), Justificativa, linhaDigitavel,
                      linhas, localPagamento, instrucoes);
    transacao.Confirma();
    result = true;
    if (Origem == "A") {
      if (!GerarNotificacaoEnvioBoleto(titulo, enviar)) {
        result = false;
        imprimeNoFim = false;
      }
    } else {
      GerarNotificacaoEnvioBoleto(titulo, arquivo, enviar);
    }
  } catch (...) {
    result = false;
    throw;
  }
  return true;
}

// ---------------------------------------------------------------------- slip content

std::string TF_eDocImpressaoBoleto::SubstituiVariaveisObservacao(const std::string& observacao,
                                                                 int OpcaoValor,
                                                                 int gerarObsPadrao) {
  return ComConteudo([&](TConteudoBoleto& c) {
    return c.SubstituiVariaveis(observacao, OpcaoValor, gerarObsPadrao);
  });
}

void TF_eDocImpressaoBoleto::PreencheTituloBoleto(int OpcaoValor) {
  ComConteudo([&](TConteudoBoleto& c) { c.PreencheTitulo(*bltBoleto, OpcaoValor); });
}

void TF_eDocImpressaoBoleto::InstrucoesBoleto(int OpcaoValor) {
  ComConteudo([&](TConteudoBoleto& c) { c.Instrucoes(*bltBoleto, OpcaoValor); });
}

TLinhasInstrucao TF_eDocImpressaoBoleto::LinhasInstrucao() const {
  TLinhasInstrucao linhas;
  if (!rtl::Trim(observacaoTitulo_).empty()) {
    std::string texto;
    for (char c : observacaoTitulo_)
      if (c != '\r' && c != '\n') texto += c;
    for (std::string& linha : linhas) {
      const size_t ponto = texto.find('.');
      if (ponto == std::string::npos) break;
      linha = Primeiros70(rtl::Trim(texto.substr(0, ponto + 1)));
      texto.erase(0, ponto + 1);
    }
    return linhas;
  }
  const rtl::TStringList& instrucoes = bltBoleto->Instrucoes;
  for (int i = 0; i < instrucoes.Count() && i < 8; ++i)
    linhas[static_cast<size_t>(i)] = Primeiros70(instrucoes[i]);
  return linhas;
}

// ------------------------------------------------------- stored slips, notices, printing

bool GravaArquivoPrivado(const std::string& caminho, const void* dados, size_t tamanho) {
  // A slip is the payer's data: readable by this user alone.
  const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0600) == 0;
  const auto* bytes = static_cast<const unsigned char*>(dados);
  size_t escrito = 0;
  while (ok && escrito < tamanho) {
    const ssize_t n = ::write(fd, bytes + escrito, tamanho - escrito);
    if (n <= 0)
      ok = false;
    else
      escrito += static_cast<size_t>(n);
  }
  return ::close(fd) == 0 && ok;
}

void GravaBoletoTitulo(const rtl::Bytes& conteudo, const std::string& nome,
                       const rtl::Variant& Origem, double titulo, double valor,
                       const rtl::Variant& Justificativa, const std::string* linhaDigitavel,
                       const TLinhasInstrucao& linhas, const rtl::TStringList& instrucoes) {
  data::TDatabase& db = Database1();
  data::TQuery q(&db);
  q.SetSQLText(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO,"
      " SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO,"
      " ORIGEM, VALOR_BOLETO, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3,"
      " LINHA_INSTRUCAO_4, LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7,"
      " LINHA_INSTRUCAO_8, MENSAGEM_COMPLETA, JUSTIFICATIVA)"
      " VALUES (ZELTA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER,"
      " :NOME_ARQUIVO, :BOLETO_IMPRESSO, USER, SYSDATE, :ORIGEM, :VALOR_BOLETO,"
      " :LINHA_INSTRUCAO_1, :LINHA_INSTRUCAO_2, :LINHA_INSTRUCAO_3, :LINHA_INSTRUCAO_4,"
      " :LINHA_INSTRUCAO_5, :LINHA_INSTRUCAO_6, :LINHA_INSTRUCAO_7, :LINHA_INSTRUCAO_8,"
      " :MENSAGEM_COMPLETA, :JUSTIFICATIVA)");
  q.ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(titulo);
  q.ParamByName("NOME_ARQUIVO")->SetAsString(nome);
  q.ParamByName("BOLETO_IMPRESSO")->SetAsBlob(conteudo);
  q.ParamByName("ORIGEM")->SetValue(Origem);
  q.ParamByName("VALOR_BOLETO")->SetAsFloat(valor);
  for (size_t i = 0; i < linhas.size(); ++i)
    q.ParamByName("LINHA_INSTRUCAO_" + std::to_string(i + 1))->SetAsString(linhas[i]);
  std::string mensagem;
  for (int i = 0; i < instrucoes.Count(); ++i) mensagem += (i ? "\r\n" : "") + instrucoes[i];
  q.ParamByName("MENSAGEM_COMPLETA")->SetAsMemo(mensagem);
  q.ParamByName("JUSTIFICATIVA")->SetValue(Justificativa);
  q.ExecSQL();
  if (!linhaDigitavel) return;
  data::TQuery u(&db);
  u.SetSQLText(
      "UPDATE ZELTA_FIN.titulo_receber SET LINHA_DIGITAVEL_BOLETO = :LINHA_DIGITAVEL"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  u.ParamByName("LINHA_DIGITAVEL")->SetAsString(*linhaDigitavel);
  u.ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(titulo);
  u.ExecSQL();
}

bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const std::string& arquivo,
                                               const std::string& Origem, double titulo,
                                               double valor, const std::string& Justificativa,
                                               const std::string& linhaDigitavel,
                                               const TLinhasInstrucao& linhas,
                                               const std::string& localPagamento,
                                               const rtl::TStringList& instrucoes) {
  std::ifstream f(arquivo, std::ios::binary);
  if (!f) throw rtl::Exception("O arquivo " + arquivo + " não pôde ser lido.");
  const rtl::Bytes conteudo{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  const size_t barra = arquivo.find_last_of('/');
  const std::string nome = barra == std::string::npos ? arquivo : arquivo.substr(barra + 1);
  data::TDatabase& db = Database1();
  data::TQuery q(&db);
  if (ID_SERASA_PEFIN_ITEM != 0) {
    q.SetSQLText(
        "UPDATE ZELTA_FIN.serasa_pefin_item SET BOLETO_IMPRESSO = :BOLETO_IMPRESSO,"
        " NOME_ARQUIVO = :NOME_ARQUIVO, LINHA_DIGITAVEL = :LINHA_DIGITAVEL,"
        " LINHA_INSTRUCAO_1 = :LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2 = :LINHA_INSTRUCAO_2,"
        " LINHA_INSTRUCAO_3 = :LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4 = :LINHA_INSTRUCAO_4,"
        " LINHA_INSTRUCAO_5 = :LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6 = :LINHA_INSTRUCAO_6,"
        " LINHA_INSTRUCAO_7 = :LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8 = :LINHA_INSTRUCAO_8,"
        " LOCAL_PAGAMENTO = :LOCAL_PAGAMENTO WHERE ID_SERASA_PEFIN_ITEM = :ID_SERASA_PEFIN_ITEM");
    q.ParamByName("BOLETO_IMPRESSO")->SetAsBlob(conteudo);
    q.ParamByName("NOME_ARQUIVO")->SetAsString(nome);
    q.ParamByName("LINHA_DIGITAVEL")->SetAsString(linhaDigitavel);
    for (size_t i = 0; i < linhas.size(); ++i)
      q.ParamByName("LINHA_INSTRUCAO_" + std::to_string(i + 1))->SetAsString(linhas[i]);
    q.ParamByName("LOCAL_PAGAMENTO")->SetAsString(localPagamento);
    q.ParamByName("ID_SERASA_PEFIN_ITEM")->SetAsFloat(ID_SERASA_PEFIN_ITEM);
    q.ExecSQL();
    return true;
  }
  GravaBoletoTitulo(conteudo, nome, rtl::Variant(Origem), titulo, valor,
                    rtl::Variant(Justificativa), &linhaDigitavel, linhas, instrucoes);
  return true;
}

std::string TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
  try {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT T.BOLETO_IMPRESSO, T.NOME_ARQUIVO FROM ZELTA_FIN.TITULO_RECEBER_BOLETO T"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"
        " ORDER BY T.DATA_CRIACAO DESC, T.ID_TITULO_RECEBER_BOLETO DESC");
    q.ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(SequencialTitulo);
    q.Open();
    if (q.Eof()) return "";
    std::string nome = NomeSeguro(q.FieldByName("NOME_ARQUIVO")->AsString());
    if (nome.empty()) nome = NomeReserva(SequencialTitulo);
    const std::string caminho = DiretorioTemporario() + nome;
    const rtl::Bytes conteudo = q.FieldByName("BOLETO_IMPRESSO")->AsBytes();
    return GravaArquivoPrivado(caminho, conteudo.data(), conteudo.size()) ? caminho : "";
  } catch (const std::exception&) {
    return "";
  }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
  try {
    const std::string caminho = carregarBoleto(SequencialTitulo);
    if (caminho.empty()) return false;
    if (Visualizar)
      AbreArquivo(caminho);
    else
      ImprimeArquivo(caminho);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const std::vector<std::string>& Boletos) {
  try {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "select MODO_EMISSAO_DOCUMENTO_EDOC from ZELTA_RH.funcionario f where trim(f.username) = "
        "trim(user)");
    q.Open();
    const bool visualiza = !q.Eof() && Texto(q, "MODO_EMISSAO_DOCUMENTO_EDOC") == "V";
    const std::string unido = UnePDF(Boletos, "Merge.pdf");
    if (visualiza || Imprimir == 0)
      AbreArquivo(unido);
    else
      ImprimeArquivo(unido);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo,
                                                         const std::string& Caminho, bool Enviar) {
  if (!Enviar) return true;
  data::TDatabase& db = Database1();
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT 1 FROM ZELTA_FIN.TITULO_RECEBER TR, ZELTA_FIN.PARAMETROS P WHERE TR.CODIGO_EMPRESA "
        "= P.CODIGO_EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1 AND TR.SEQUENCIAL_TITULO_RECEBER = "
        ":SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(SequencialTitulo);
    q.Open();
    if (q.Eof()) return true;
  }
  data::TQuery qryDadosEmail(&db);
  qryDadosEmail.SetSQLText(
      "SELECT P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, ATXT.ASSUNTO, ATXT.MENSAGEM,"
      " PN.REMETENTE_DEFAULT, CL.ID_ENTIDADE, CL.RAZAO_SOCIAL, CL.CGC CLIENTE_CNPJ,"
      " PN.ID_PROCESSO_NOTIFICACAO, TR.CODIGO_EMPRESA, TR.SEQUENCIAL_TITULO_RECEBER,"
      " E.CNPJ EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, E.ENDERECO EMPRESA_ENDERECO,"
      " E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,"
      " (SELECT MIN(NS.NOTA_SAIDA) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
      " ZELTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
      " AND R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER) NOTA_SAIDA,"
      " TR.DATA_VENCIMENTO"
      " FROM ZELTA_FIN.TITULO_RECEBER TR"
      " JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = TR.CODIGO_CLIENTE"
      " JOIN ZELTA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
      " AND P.ENVIAR_EMAIL_BOLETO = 1"
      " JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
      " LEFT JOIN ZELTA.AUTO_TEXTO ATXT ON ATXT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO"
      " LEFT JOIN ZELTA.PROCESSO_NOTIFICACAO PN"
      " ON PN.ID_PROCESSO_NOTIFICACAO = ATXT.ID_PROCESSO_NOTIFICACAO"
      " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  qryDadosEmail.ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(SequencialTitulo);
  qryDadosEmail.Open();
  auto janela = JanelaEdocServidor();
  if (!janela) janela = JanelaEdocNativo();
  if (qryDadosEmail.Eof()) {
    const std::string texto = "Esta empresa não está com parâmetros de Notificação configurados.";
    if (janela && janela->exibirLog)
      janela->exibirLog(texto, vcl::clRed);
    else if (ImpressaoBoletoPelaTelaTituloReceber)
      throw rtl::Exception("ATENÇÃO! " + texto);
    else
      vcl::MessageDlg("ATENÇÃO! " + texto, vcl::mtWarning, {vcl::mbOK});
    return true;
  }
  const TDataSet& d = qryDadosEmail;
  std::string destinatarios;
  {
    data::TQuery qryEntidade(&db);
    qryEntidade.SetSQLText(
        "SELECT EE.EMAIL FROM ZELTA_VEN.ENTIDADE_EMAIL EE, ZELTA_VEN.ENTIDADE E"
        " WHERE E.ID_ENTIDADE = EE.ID_ENTIDADE AND EE.TIPO_MAIL = 'FI'"
        " AND EE.ID_ENTIDADE = :ID_ENTIDADE ORDER BY EE.ID_ENTIDADE_EMAIL");
    qryEntidade.ParamByName("ID_ENTIDADE")->SetValue(d.FieldByName("ID_ENTIDADE")->Value());
    qryEntidade.Open();
    for (; !qryEntidade.Eof(); qryEntidade.Next())
      destinatarios += (destinatarios.empty() ? "" : ";") + Texto(qryEntidade, "EMAIL");
  }
  auto notificacao = std::make_shared<TNotificacoes>();
  notificacao->chave = rtl::Variant(rtl::FormatFloat("0", SequencialTitulo));
  notificacao->tabela = rtl::Variant("ZELTA_FIN.TITULO_RECEBER");
  notificacao->remetente = d.FieldByName("REMETENTE_DEFAULT")->Value();
  notificacao->destinatario = rtl::Variant(destinatarios);
  notificacao->assunto = d.FieldByName("ASSUNTO")->Value();
  notificacao->mensagem = d.FieldByName("MENSAGEM")->Value();
  notificacao->nome = d.FieldByName("RAZAO_SOCIAL")->Value();
  notificacao->codigoEmpresa = d.FieldByName("CODIGO_EMPRESA")->Value();
  notificacao->idProcesso = d.FieldByName("ID_PROCESSO_NOTIFICACAO")->Value();
  notificacao->Entidade->idEntidade = d.FieldByName("ID_ENTIDADE")->Value();
  TEntidade& entidade = *notificacao->Entidade;
  for (const char* tag : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP",
                          "EMPRESA_UF", "EMPRESA_CIDADE", "CLIENTE_CNPJ"})
    entidade.adicionarTag(rtl::Variant("<" + std::string(tag) + ">"), rtl::Variant(Texto(d, tag)));
  entidade.adicionarTag(rtl::Variant("<CLIENTE_RAZAO_SOCIAL>"),
                        rtl::Variant(Texto(d, "RAZAO_SOCIAL")));
  for (const char* tag :
       {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
        "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
        "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
    entidade.adicionarTag(rtl::Variant(tag), rtl::Variant(std::string()));
  entidade.adicionarTag(
      rtl::Variant("<TITULO_DATA_VENCIMENTO>"),
      rtl::Variant(d.FieldByName("DATA_VENCIMENTO")->IsNull()
                       ? std::string()
                       : rtl::DateToStr(d.FieldByName("DATA_VENCIMENTO")->AsDateTime())));
  entidade.adicionarTag(rtl::Variant("<TITULO_NUMERO_NOTA>"), rtl::Variant(Texto(d, "NOTA_SAIDA")));

  const std::string caminho = Caminho.empty() ? carregarBoleto(SequencialTitulo) : Caminho;
  if (!caminho.empty()) {
    auto anexo = std::make_shared<TAnexo>();
    const size_t barra = caminho.find_last_of('/');
    const std::string nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    anexo->nomeArquivo = rtl::Variant(nome);
    anexo->caminhoArquivo = rtl::Variant(caminho);
    anexo->tamanhoArquivo = rtl::Variant(TF_Notify::getTamanhoArquivoFormatado(caminho));
    notificacao->ListaAnexos.push_back(anexo);
    entidade.adicionarTag(rtl::Variant("<LISTA_ANEXO>"), rtl::Variant(nome));
  }
  const std::string remetente = rtl::Trim(Texto(d, "REMETENTE_DEFAULT"));
  if (!rtl::Trim(destinatarios).empty() && !remetente.empty()) {
    auto* notify = vcl::Create<TF_Notify>(this);
    struct TLibera {
      TF_Notify* f;
      ~TLibera() { f->Free(); }
    } libera{notify};
    return notify->notificar({notificacao});
  }
  if (NotificacaoLogada || !janela || !janela->exibirLog) return true;
  data::TQuery nf(&db);
  nf.SetSQLText(
      "select nf.numero_documento, nf.serie from ZELTA_FIN.titulo_receber tr,"
      " ZELTA_FIN.relacionamento_titulo_receber rt, ZELTA_MAT.nota_saida ns,"
      " ZELTA_NFE.nota_fiscal nf where tr.sequencial_titulo_receber = rt.sequencial_titulo_receber"
      " and rt.sequencial_nota_saida = ns.sequencial_nota_saida and ns.id_nota_fiscal ="
      " nf.id_nota_fiscal and NS.situacao = 'I' and nf.situacao ='A' and"
      " tr.sequencial_titulo_receber =:sequencial_titulo_receber");
  nf.ParamByName("sequencial_titulo_receber")->SetAsFloat(SequencialTitulo);
  nf.Open();
  const std::string numero = nf.Eof() ? std::string() : Texto(nf, "NUMERO_DOCUMENTO");
  const std::string serie = nf.Eof() ? std::string() : Texto(nf, "SERIE");
  if (remetente.empty())
    janela->exibirLog(
        "É necessário informar o email do remetente(Processo Notificação 1) para a NFe " + numero +
            " série " + serie,
        vcl::clRed);
  if (rtl::Trim(destinatarios).empty())
    janela->exibirLog(
        "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) "
        "para a NFe " +
            numero + " série " + serie,
        vcl::clRed);
  NotificacaoLogada = true;
  return false;
}

// --------------------------------------------------------------- the bank-slip component

void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX() {
  ComConteudo([&](TConteudoBoleto& c) {
    c.ImprimeCobreBemX([this](const std::string& texto) {
      // The receivables screens get the text without its trailing blank.
      Para(ImpressaoBoletoPelaTelaTituloReceber ? rtl::TrimRight(texto) : texto);
    });
  });
}

// ------------------------------------------------------------ the approved-parameter check

void TF_eDocImpressaoBoleto::VerificaHomologacaoBoleto() {
  TFonteChaveBoleto fonte;
  fonte.Linha = Q_Impressao_Boleto_Laser;
  if (!Q_ParametrosFinanceiro->Eof())
    fonte.ImprimeComprovanteEntrega =
        Q_ParametrosFinanceiro->FieldByName("IMPRIME_COMPROVANTE_ENTREGA")->Value();
  if (!Q_Parametros->Eof())
    fonte.DescontoAbatimentoBoleto =
        Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->Value();
  fonte.ObservacaoBoleto = V_ObservacaoBoleto;
  fonte.PostoAgencia = V_PostoAgencia;
  fonte.DadosAgenciaBoleto = V_DadosAgenciaBoleto;
  ::VerificaHomologacaoBoleto(fonte);
}
