#include "finance/slips/U_EdocImpressaoBoleto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "finance/slips/CobreBemX.h"
#include "finance/slips/HomologacaoBoleto.h"
#include "finance/slips/ServicosBoleto.h"
#include "finance/slips/SqlBoleto.h"
#include "finance/slips/U_Rel_DivergenciaHomologacao.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Rotinas.h"
#include "frame/U_Notify.h"
#include "frame/U_ZELTA.h"
#include "frame/U_ZELTA_Arquivos.h"
#include "frame/U_ZELTA_Controles.h"
#include "platform/data/Session.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;

namespace {

using data::TDataSet;

std::string Texto(const TDataSet& q, const char* campo) {
  const data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}
double Numero(const TDataSet& q, const char* campo) {
  const data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}
long long Inteiro(const TDataSet& q, const char* campo) {
  const data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
rtl::TDateTime Data(const TDataSet& q, const char* campo) {
  const data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? rtl::TDateTime(0.0) : f->AsDateTime();
}
std::string TextoVariant(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The digits of the text zero-filled to at least n places.
std::string DigitosComZeros(const std::string& texto, size_t n) {
  std::string d = ApenasDigitos(texto);
  if (d.size() < n) d.insert(0, n - d.size(), '0');
  return d;
}

std::string Primeiros70(const std::string& texto) {
  return TTextoLimitado<70>(texto).Texto();
}

std::string Substitui(std::string texto, const std::string& antigo, const std::string& novo,
                      bool* ocorreu = nullptr) {
  size_t pos = 0;
  bool achou = false;
  while ((pos = texto.find(antigo, pos)) != std::string::npos) {
    texto.replace(pos, antigo.size(), novo);
    pos += novo.size();
    achou = true;
  }
  if (ocorreu) *ocorreu = achou;
  return texto;
}

std::string Configuracao(const char* nome, const char* padrao) {
  const char* v = std::getenv(nome);
  return v ? v : padrao;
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
  Q_Parametros = consulta(
      "select valor_minimo_boleto, taxa_adicional, desconto_abatimento_boleto from "
      "ZELTA_VEN.parametros where codigo_empresa = :codigo_empresa");
  Q_ParametrosFinanceiro = consulta(
      "SELECT IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX FROM ZELTA_FIN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_DadosCedente = consulta(
      "SELECT E.RAZAO_SOCIAL CEDENTE, E.CNPJ CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF"
      " FROM ZELTA_FIS.EMPRESA E, ZELTA.CONFIG_ZELTA C"
      " WHERE E.CODIGO_EMPRESA = DECODE(C.CALCULO_FATURAMENTO, 'METODO_E',"
      " DECODE(:EMPRESA, 1, 3, 2, 4, :EMPRESA), :EMPRESA)");
  Q_AgenciaBoleto = consulta(
      "SELECT MAX(CODIGO_AGENCIA_DEFAULT) CODIGO_AGENCIA_DEFAULT,"
      " MAX(DIGITO_AGENCIA_DEFAULT) DIGITO_AGENCIA_DEFAULT,"
      " MAX(NUMERO_CONTA_DEFAULT) NUMERO_CONTA_DEFAULT,"
      " MAX(DIGITO_CONTA_DEFAULT) DIGITO_CONTA_DEFAULT,"
      " MAX(PREFIXO_BOLETO_DEFAULT) PREFIXO_BOLETO_DEFAULT,"
      " MAX(CODIGO_AGENCIA_CORRESPONDENTE) CODIGO_AGENCIA_CORRESPONDENTE,"
      " MAX(DIGITO_AGENCIA_CORRESPONDENTE) DIGITO_AGENCIA_CORRESPONDENTE,"
      " MAX(NUMERO_CONTA_CORRESPONDENTE) NUMERO_CONTA_CORRESPONDENTE,"
      " MAX(DIGITO_CONTA_CORRESPONDENTE) DIGITO_CONTA_CORRESPONDENTE,"
      " MAX(PREFIXO_BOLETO_CORRESPONDENTE) PREFIXO_BOLETO_CORRESPONDENTE,"
      " MAX(POSTO_AGENCIA) POSTO_AGENCIA FROM ("
      " SELECT A.CODIGO_AGENCIA CODIGO_AGENCIA_DEFAULT, A.DIGITO DIGITO_AGENCIA_DEFAULT,"
      " C.NUMERO_CONTA NUMERO_CONTA_DEFAULT, C.DIGITO DIGITO_CONTA_DEFAULT,"
      " C.PREFIXO_BOLETO PREFIXO_BOLETO_DEFAULT, NULL CODIGO_AGENCIA_CORRESPONDENTE,"
      " NULL DIGITO_AGENCIA_CORRESPONDENTE, NULL NUMERO_CONTA_CORRESPONDENTE,"
      " NULL DIGITO_CONTA_CORRESPONDENTE, NULL PREFIXO_BOLETO_CORRESPONDENTE, A.POSTO_AGENCIA"
      " FROM ZELTA_FIN.CONTA_CORRENTE C"
      " LEFT JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
      " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
      " UNION ALL"
      " SELECT NULL, NULL, NULL, NULL, NULL, A.CODIGO_AGENCIA, A.DIGITO, C.NUMERO_CONTA, C.DIGITO,"
      " C.PREFIXO_BOLETO, A.POSTO_AGENCIA"
      " FROM ZELTA_FIN.CONTA_CORRENTE C"
      " LEFT JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
      " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE) X");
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
  Q_AgenciaBoleto->Close();
  Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetValue(Q_Impressao_Boleto_Laser->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
  Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE")
      ->SetValue(Q_Impressao_Boleto_Laser->FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value());
  Q_AgenciaBoleto->Open();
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
  const TDataSet& q = *Q_Impressao_Boleto_Laser;
  std::string texto = observacao;
  const rtl::Variant titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  // Each step keeps the text as it was when its look-up or conversion fails.
  auto passo = [&texto](auto&& f) {
    try {
      texto = f(texto);
    } catch (const std::exception&) {
    }
  };
  auto consulta = [&titulo](const char* sql) {
    data::TQuery c(&Database1());
    c.SetSQLText(sql);
    c.ParamByName("T")->SetValue(titulo);
    c.Open();
    return c.Eof() || c.Fields()[0]->IsNull() ? std::string() : c.Fields()[0]->AsString();
  };
  auto num = [&q](const char* campo, const char* formato) {
    return rtl::FormatFloat(formato, Numero(q, campo));
  };
  passo([&](const std::string& t) {
    if (t.find("<numero nota>") == std::string::npos) return t;
    return Substitui(
        t, "<numero nota>",
        consulta("SELECT MIN(NS.NOTA_SAIDA) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                 " R, ZELTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA ="
                 " R.SEQUENCIAL_NOTA_SAIDA AND R.SEQUENCIAL_TITULO_RECEBER = :T"));
  });
  passo([&](const std::string& t) {
    if (t.find("<numero pedido>") == std::string::npos) return t;
    return Substitui(
        t, "<numero pedido>",
        consulta("SELECT MIN(P.NUMERO_PEDIDO) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                 " R, ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO ="
                 " R.SEQUENCIAL_PEDIDO AND R.SEQUENCIAL_TITULO_RECEBER = :T"));
  });
  passo([&](const std::string& t) {
    return Substitui(Substitui(t, "<codigo cliente>", Texto(q, "CODIGO_CLIENTE")),
                     "<codigo agente>", Texto(q, "CODIGO_REPRESENTANTE"));
  });
  ObservacaoValorAbatimento = texto.find("<valor abatimento>") != std::string::npos ? 1 : 0;
  passo([&](const std::string& t) {
    const double abatimento = Numero(q, "DESCONTO_ABATIMENTO");
    std::string valor;
    if (gerarObsPadrao == 1) {
      if (abatimento > 0 && OpcaoValor == 0)
        valor = " Conceder Abatimento de R$" + rtl::FormatFloat(",0.00", abatimento) +
                " sobre o Valor do Título";
    } else {
      valor = rtl::FormatFloat(",0.00", abatimento);
    }
    return Substitui(t, "<valor abatimento>", valor);
  });
  passo([&](const std::string& t) {
    return Substitui(t, "<valor_multa>", num("VALOR_MULTA", "####0.00"));
  });
  ObservacaoDiasProtesto = texto.find("<dias protesto>") != std::string::npos ? 1 : 0;
  passo([&](const std::string& t) {
    const long long dias = Inteiro(q, "DIAS_PROTESTO");
    std::string valor;
    if (gerarObsPadrao == 1) {
      if (dias > 0)
        valor = "Sujeito a Protesto após " + std::to_string(dias) + " dias do Vencimento";
    } else {
      valor = std::to_string(dias);
    }
    return Substitui(t, "<dias protesto>", valor);
  });
  passo([&](const std::string& t) {
    std::string r = Substitui(t, "<valor multa>", num("VALOR_MULTA", "####0.00"));
    r = Substitui(r, "<multa>", num("MULTA", "####0.00"));
    return Substitui(r, "<percentual multa>", num("MULTA", "####0.00"));
  });
  passo([&](const std::string& t) {
    return Substitui(Substitui(t, "<valor mora diaria>", num("MORA_DIARIA", "####0.00")),
                     "<percentual mora diaria>", num("PERCENTUAL_MORA_DIARIA", "####0.00"));
  });
  passo([&](const std::string& t) {
    return Substitui(Substitui(t, "<valor desconto>", num("VALOR_DESCONTO", "####0.00")),
                     "<percentual desconto>", num("DESCONTO", "####0.00"));
  });
  passo([&](const std::string& t) {
    const data::TField* f = q.FieldByName("DATA_DESCONTO");
    return Substitui(
        t, "<data desconto>",
        f->IsNull() ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", f->AsDateTime()));
  });
  passo([&](const std::string& t) {
    return Substitui(t, "<data protesto>", Texto(q, "DATA_PROTESTO"));
  });
  return texto;
}

void TF_eDocImpressaoBoleto::PreencheTituloBoleto(int OpcaoValor) {
  const TDataSet& q = *Q_Impressao_Boleto_Laser;
  const TDataSet& ag = *Q_AgenciaBoleto;
  const TDataSet& ced = *Q_DadosCedente;
  TBltTitulo& t = *bltBoleto;
  const long long banco = Codigo_Banco.IsNull() ? 0 : Codigo_Banco.AsInteger();

  if (q.FieldByName("LOCAL_PAGAMENTO")->IsNull())
    t.LocalPagamento =
        banco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ" : Texto(q, "CIDADE");
  else
    t.LocalPagamento = Texto(q, "LOCAL_PAGAMENTO");
  t.Cedente.LinhaDigitavelRecibPagador = Texto(q, "LINHA_DIGITAVEL_RECIB_PAGADOR");
  t.DataVencimento = Data(q, "DATA_VENCIMENTO");
  t.DataJuliana = Texto(q, "VENCIMENTO_JULIANO");
  t.Parcela = Texto(q, "PARCELA");
  t.TipoIdentificadorBoleto = static_cast<int>(Inteiro(q, "TIPO_IDENTIFICADOR_BOLETO"));
  t.CobrancaRegistrada = static_cast<int>(Inteiro(q, "COBRANCA_REGISTRADA"));
  t.Cedente.ContaBancaria.Banco.SetCodigo(banco == 107 || banco == 741 ? "237"
                                                                       : Texto(q, "CODIGO_BANCO"));
  t.Cedente.Nome =
      Texto(q, "NOME_CEDENTE").empty() ? Texto(ced, "CEDENTE") : Texto(q, "NOME_CEDENTE");
  if (banco == 604) t.Cedente.Nome = Texto(q, "NOME_BENEFICIARIO");
  if (Inteiro(q, "IMPRIME_ENDERECO_CEDENTE") == 1)
    t.Cedente.EnderecoCedente = Texto(q, "ENDERECO_CEDENTE");
  t.Cedente.IdentificacaoEmpresa = Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
  t.Cedente.CodigoEmpresaBanco = Texto(q, "CODIGO_EMPRESA_BANCO");
  if (banco == 707) {
    t.Cedente.CodigoCedente = DigitosComZeros(Texto(q, "CODIGO_CEDENTE_DAYCOVAL"), 9);
    t.Cedente.DigitoCodigoCedente = Texto(q, "DIGITO_CEDENTE_DAYCOVAL");
    t.Cedente.CodigoConvenio = Texto(q, "OPERACAO_DAYCOVAL");
  } else if (banco == 224) {
    t.Cedente.CodigoCedente = DigitosComZeros(Texto(q, "CODIGO_CEDENTE"), 9);
    t.Cedente.DigitoCodigoCedente = Texto(q, "DIGITO_CEDENTE");
    t.Cedente.CodigoConvenio = Texto(q, "OPERACAO_DAYCOVAL");
  } else {
    const std::string codigo = Texto(q, "CODIGO_CEDENTE");
    t.Cedente.CodigoCedente = DigitosComZeros(codigo, banco == 33 && codigo.size() <= 7 ? 7 : 9);
    t.Cedente.DigitoCodigoCedente = Texto(q, "DIGITO_CEDENTE");
    t.Cedente.CodigoConvenio = Texto(q, "CODIGO_EMPRESA_BANCO");
  }
  t.Cedente.Cedente7posicoes = banco == 104 && Texto(q, "CODIGO_CEDENTE").size() == 7;
  TBltContaBancaria& conta = t.Cedente.ContaBancaria;
  conta.NumeroConta = Texto(q, "CONTA_CORRENTE_DEFAULT");
  conta.DigitoConta = Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
  conta.TipoConta = Texto(q, "TIPO_CONTA");
  conta.BancoCorrespondente = TextoVariant(Banco_Correspondente);
  conta.UsoBanco = Texto(q, "USO_BANCO_COBRANCA");
  conta.ImprimirDigitoBoleto = static_cast<int>(Inteiro(q, "IMPRIME_DIGITO_VERIFICADOR"));
  conta.CIP = Texto(q, "CIP");
  conta.NossoNumeroRegraPadrao = static_cast<int>(Inteiro(q, "NOSSO_NUMERO_REGRA_PADRAO"));
  conta.BoletoResponsabilidade =
      Texto(q, "BOLETO_RESPONSABILIDADE").empty() ? "B" : Texto(q, "BOLETO_RESPONSABILIDADE");
  t.AceiteDocumento = Texto(q, "ACEITE_COBRANCA") == "S" ? adSim : adNao;
  if (banco == 246 || banco == 643)
    t.Cedente.CodigoConvenio = Texto(q, "CODIGO_CONVENIO_PAGAMENTO");
  if (banco == 453) {
    const std::string id = Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
    auto parte = [&id](size_t inicio, size_t n) {
      return inicio < id.size() ? id.substr(inicio, n) : std::string();
    };
    conta.TipoContrato = parte(4, 2);
    conta.NumeroContrato = parte(6, 7);
    conta.DigitoContrato = parte(13, 1);
  }
  if (conta.BancoCorrespondente == "320") {
    t.Cedente.RazaoSocial = Texto(ced, "CEDENTE");
    t.Cedente.NumeroCPFCGC = NumeroQuinzeDigitos(Texto(ced, "CGC"));
    t.Cedente.Endereco.Rua = Texto(ced, "ENDERECO");
    t.Cedente.Endereco.CEP = Texto(ced, "CEP");
    t.Cedente.Endereco.Bairro = Texto(ced, "BAIRRO");
    t.Cedente.Endereco.Cidade = Texto(ced, "CIDADE");
    t.Cedente.Endereco.Estado = Texto(ced, "UF");
  }
  if (conta.Banco.Codigo() == "399" && Inteiro(q, "COBRANCA_REGISTRADA") == 0) {
    t.Cedente.Endereco.Rua = Texto(q, "ENDERECO_CEDENTE");
    t.Cedente.Endereco.Complemento = Texto(q, "COMPLEMENTO_CEDENTE");
  }
  conta.CodigoAgencia = Texto(ag, "CODIGO_AGENCIA_DEFAULT");
  conta.DigitoAgencia = Texto(ag, "DIGITO_AGENCIA_DEFAULT");
  conta.CodigoAgenciaCorrespondente = Texto(ag, "CODIGO_AGENCIA_CORRESPONDENTE");
  conta.DigitoAgenciaCorrespondente = Texto(ag, "DIGITO_AGENCIA_CORRESPONDENTE");
  conta.NumeroContaCorrespondente = Texto(ag, "NUMERO_CONTA_CORRESPONDENTE");
  conta.DigitoContaCorrespondente = Texto(ag, "DIGITO_CONTA_CORRESPONDENTE");
  conta.PostoAgencia = Texto(ag, "POSTO_AGENCIA");
  V_PostoAgencia = Texto(ag, "POSTO_AGENCIA");
  V_DadosAgenciaBoleto = conta.CodigoAgencia + "|" + conta.DigitoAgencia + "|" +
                         conta.CodigoAgenciaCorrespondente + "|" +
                         conta.DigitoAgenciaCorrespondente + "|" + conta.NumeroContaCorrespondente +
                         "|" + conta.DigitoContaCorrespondente;
  t.DataDocumento = Data(q, "DATA_EMISSAO");
  t.NumeroDocumento = NomeArquivoValido(Texto(q, "NUMERO_TITULO"));
  t.DataProcessamento = rtl::Now();
  t.NossoNumero = NumeroBoletoTitulo;

  const std::string carteiraImpressao = Texto(q, "CARTEIRA_IMPRESSAO");
  const long long registrada = Inteiro(q, "COBRANCA_REGISTRADA");
  if (!q.FieldByName("CARTEIRA_IMPRESSAO")->IsNull()) {
    if (banco == 741)
      t.Carteira = "19";
    else if (banco == 399 && registrada == 1 && Inteiro(q, "TIPO_COBRANCA_CARTEIRA") == 0)
      t.Carteira = "CSB";
    else if (banco == 399 && registrada == 0 && Inteiro(q, "TIPO_COBRANCA_CARTEIRA") == 0)
      t.Carteira = "CNR";
    else
      t.Carteira = carteiraImpressao;
  } else if (banco == 453) {
    t.Carteira = "CS-46";
  } else if (banco == 422 && Metodo_Faturamento == "METODO_H") {
    t.Carteira = "02";
  } else if (banco == 399) {
    t.Carteira = registrada == 1 ? "CSB" : "CNR";
  } else if (banco == 741) {
    t.Carteira = "19";
  } else {
    t.Carteira = Texto(q, "CARTEIRA");
  }
  t.ValorDocumento = Numero(q, "VALOR");
  if (OpcaoValor != 2) {
    if (Metodo_Faturamento == "METODO_C" || Metodo_Faturamento == "METODO_H" ||
        Metodo_Faturamento == "METODO_E") {
      t.ValorAbatimento = Numero(q, "VALOR_DESCONTO");
      if (Metodo_Faturamento == "METODO_E") t.DataAbatimento = Data(q, "DATA_DESCONTO");
    } else {
      t.DataDesconto = Data(q, "DATA_DESCONTO");
      t.ValorDesconto = Numero(q, "VALOR_DESCONTO");
    }
    t.ValorMoraJuros = Calculo_Mora == "METODO_C"
                           ? Arredonda(2, Numero(q, "VALOR") * Numero(q, "MORA_DIARIA") / 100)
                           : Numero(q, "MORA_DIARIA");
  }
  t.GeraObsevacaoPadraoVariaveis = 0;
  t.Instrucoes.Clear();
}

void TF_eDocImpressaoBoleto::InstrucoesBoleto(int OpcaoValor) {
  const TDataSet& q = *Q_Impressao_Boleto_Laser;
  TBltTitulo& t = *bltBoleto;
  const std::string correspondente = t.Cedente.ContaBancaria.BancoCorrespondente;
  const long long banco = Codigo_Banco.IsNull() ? 0 : Codigo_Banco.AsInteger();
  observacaoTitulo_.clear();

  Q_Observacao_Banco->Close();
  if (!correspondente.empty())
    Q_Observacao_Banco->ParamByName("BANCO")->SetAsInteger(rtl::StrToInt(correspondente));
  else
    Q_Observacao_Banco->ParamByName("BANCO")->SetValue(Codigo_Banco);
  Q_Observacao_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetValue(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
  Q_Observacao_Banco->Open();
  bool observacaoUsada = false;
  if (!Q_Observacao_Banco->FieldByName("OBSERVACAO_BOLETO")->IsNull()) {
    if (correspondente != "320") t.Instrucoes.Add("  ");
    t.GeraObsevacaoPadraoVariaveis =
        static_cast<int>(Inteiro(*Q_Observacao_Banco, "GERAR_OBS_PADRAO_VARIAVEIS"));
    V_ObservacaoBoleto = Texto(*Q_Observacao_Banco, "OBSERVACAO_BOLETO");
    observacaoTitulo_ = SubstituiVariaveisObservacao(V_ObservacaoBoleto, OpcaoValor,
                                                     t.GeraObsevacaoPadraoVariaveis);
    t.Instrucoes.Add(observacaoTitulo_);
    observacaoUsada = true;
  }
  const std::string especie = rtl::Trim(Texto(q, "ESPECIE_BOLETO"));
  if (especie == "DM") t.EspecieDocumento = edDuplicataMercantil;
  if (especie == "DMI") t.EspecieDocumento = edDuplicataMercantialIndicacao;

  if (Metodo_Faturamento == "METODO_B" && Inteiro(q, "EMPRESA_LOCAL") == 1) {
    t.Instrucoes.Add("  ");
    t.Instrucoes.Add(Numero(q, "VALOR") > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                                              : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
    t.Instrucoes.Add("  ");
    t.Instrucoes.Add("C.N.P.J./CEDENTE - " + Texto(*Q_DadosCedente, "CGC"));
    t.Instrucoes.Add("  ");
    if (!observacaoUsada) {
      t.Instrucoes.Add("  ");
      t.Instrucoes.Add("  ");
    }
    t.Instrucoes.Add("(" + Texto(q, "CODIGO_CLIENTE_REPRESENTANTE") +
                     ") (NF: " + rtl::FormatFloat("0", Numero(q, "NOTA_SAIDA")) + ")");
  } else if (Metodo_Faturamento == "METODO_E" && !observacaoUsada) {
    const std::string multa = "Apos o vencimento cobrar " + Texto(q, "MULTA") + "%";
    if (banco == 453) {
      t.EspecieDocumento = edFatura;
      if (OpcaoValor != 2) t.Instrucoes.Add(multa);
      t.Instrucoes.Add("Sujeito a protesto apos 05 dias do vencimento");
    } else if (correspondente != "320") {
      t.EspecieDocumento = edFatura;
      if (banco != 1 && OpcaoValor != 2) t.Instrucoes.Add(multa);
      t.Instrucoes.Add("***Ordem de pagamento nao quita o boleto***");
      if (ObservacaoDiasProtesto == 0)
        t.Instrucoes.Add("Sujeito a protesto apos 03 dias do vencimento");
    }
  } else if (Metodo_Faturamento == "METODO_H" && banco == 107) {
    t.EspecieDocumento = edFatura;
    if (OpcaoValor != 2)
      t.Instrucoes.Add("Após o vencimento cobrar R$" +
                       rtl::FormatFloat(",0.00", Numero(q, "VALOR") * Numero(q, "MULTA")) +
                       " diários, referentes a mora.");
    t.Instrucoes.Add(
        "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
  }
  if (OpcaoValor == 2) {
    t.Instrucoes.Add(
        "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
    t.Instrucoes.Add("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
  }

  // Payer, discount and guarantor.
  t.Sacado.Nome = Texto(q, "NOME_CLIENTE");
  if (Texto(q, "TIPO_INSCRICAO") == "F") {
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = Texto(q, "CNPJ_CLIENTE");
  } else {
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = NumeroQuinzeDigitos(Texto(q, "CNPJ_CLIENTE"));
  }
  t.Sacado.Endereco.Rua = Texto(q, "ENDERECO");
  t.Sacado.Endereco.CEP = Texto(q, "CEP");
  t.Sacado.Endereco.Bairro = Texto(q, "BAIRRO");
  t.Sacado.Endereco.Cidade = Texto(q, "CIDADE");
  t.Sacado.Endereco.Estado = Texto(q, "UF");
  const bool descontoNoBoleto =
      !Q_Parametros->Eof() && Inteiro(*Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1;
  t.DescontoAbatimento =
      descontoNoBoleto && ObservacaoValorAbatimento == 0 ? Numero(q, "DESCONTO_ABATIMENTO") : 0;
  if (!Banco_Correspondente.IsNull() || Inteiro(q, "IMPRIME_SACADOR_AVALISTA") == 1) {
    t.SacadoAvalista.Nome = Texto(q, "SACADOR_AVALISTA");
    const std::string digitos = ApenasDigitos(Texto(q, "SACADOR_AVALISTA_CNPJ"));
    t.SacadoAvalista.NumeroCPFCGC =
        digitos.empty() ? "000000000000000" : DigitosComZeros(digitos, 14);
  }
  if (!Q_ParametrosFinanceiro->Eof())
    t.ImprimeComprovanteEntrega =
        Inteiro(*Q_ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? aSim : aNao;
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
  q.ParamByName("ORIGEM")->SetAsString(Origem);
  q.ParamByName("VALOR_BOLETO")->SetAsFloat(valor);
  for (size_t i = 0; i < linhas.size(); ++i)
    q.ParamByName("LINHA_INSTRUCAO_" + std::to_string(i + 1))->SetAsString(linhas[i]);
  std::string mensagem;
  for (int i = 0; i < instrucoes.Count(); ++i) mensagem += (i ? "\r\n" : "") + instrucoes[i];
  q.ParamByName("MENSAGEM_COMPLETA")->SetAsMemo(mensagem);
  q.ParamByName("JUSTIFICATIVA")->SetAsString(Justificativa);
  q.ExecSQL();
  data::TQuery u(&db);
  u.SetSQLText(
      "UPDATE ZELTA_FIN.titulo_receber SET LINHA_DIGITAVEL_BOLETO = :LINHA_DIGITAVEL"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  u.ParamByName("LINHA_DIGITAVEL")->SetAsString(linhaDigitavel);
  u.ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(titulo);
  u.ExecSQL();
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
    // The slip is the payer's data: readable by this user alone.
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return "";
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t escrito = 0;
    while (ok && escrito < conteudo.size()) {
      const ssize_t n = ::write(fd, conteudo.data() + escrito, conteudo.size() - escrito);
      if (n <= 0)
        ok = false;
      else
        escrito += static_cast<size_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    return ok ? caminho : "";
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
  const TDataSet& q = *Q_Impressao_Boleto_Laser;
  if (Q_ParametrosFinanceiro->Eof() ||
      Q_ParametrosFinanceiro->FieldByName("CAMINHO_IMAGENS_COBREBEMX")->IsNull()) {
    const std::string texto =
        "É necessário informar o caminho das imagens nos Parâmetros Financeiro!";
    if (ImpressaoBoletoPelaTelaTituloReceber) throw rtl::Exception(texto);
    vcl::MessageDlg(texto + " ", vcl::mtError, {vcl::mbOK});
    rtl::Abort();
  }
  CobreBemX = rtl::CreateOleObject("CobreBemX.ContaCorrente");
  rtl::TObjetoAutomacao& cbx = *CobreBemX;
  AbreAgencia();
  const TDataSet& ag = *Q_AgenciaBoleto;
  std::string agencia = Texto(ag, "CODIGO_AGENCIA_DEFAULT");
  if (!rtl::Trim(Texto(ag, "DIGITO_AGENCIA_DEFAULT")).empty())
    agencia += "-" + Texto(ag, "DIGITO_AGENCIA_DEFAULT");
  cbx.Set("CodigoAgencia", rtl::Variant(agencia));
  cbx.Set("NumeroContaCorrente", rtl::Variant(Texto(q, "CONTA_CORRENTE_DEFAULT") + "-" +
                                              Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT")));
  cbx.Set("CodigoCedente", rtl::Variant(rtl::Trim(Texto(q, "CODIGO_CEDENTE_FORMATADO"))));
  cbx.Set("InicioNossoNumero", rtl::Variant("1"));
  cbx.Set("FimNossoNumero", rtl::Variant("4"));
  cbx.Set("ProximoNossoNumero", rtl::Variant("2"));
  const std::string email = "PadroesBoleto.PadroesBoletoEmail.";
  cbx.Set(email + "SMTP.Servidor",
          rtl::Variant(Configuracao("ZELTA_COBREBEMX_SMTP_SERVIDOR", "localhost")));
  cbx.Set(email + "SMTP.Porta", rtl::Variant(25));
  cbx.Set(email + "SMTP.Usuario", rtl::Variant(Configuracao("ZELTA_COBREBEMX_SMTP_USUARIO", "")));
  cbx.Set(email + "SMTP.Senha", rtl::Variant(Configuracao("ZELTA_COBREBEMX_SMTP_SENHA", "")));
  cbx.Set(email + "URLImagensCodigoBarras",
          rtl::Variant(Configuracao("ZELTA_COBREBEMX_URL_IMAGENS", "")));
  cbx.Set(email + "URLLogotipo", rtl::Variant(Configuracao("ZELTA_COBREBEMX_URL_LOGOTIPO", "")));
  cbx.Set(email + "PadroesEmail.Assunto", rtl::Variant("Boleto de Cobrança"));
  cbx.Set(email + "PadroesEmail.EmailFrom.Endereco", rtl::Variant(Texto(q, "EMAIL_FINANCEIRO")));
  cbx.Set(email + "PadroesEmail.EmailFrom.Nome", rtl::Variant(Texto(q, "NOME_EMPRESA")));
  cbx.Set(email + "PadroesEmail.FormaEnvio", rtl::Variant(0));
  CaminhoExe = Texto(*Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX");
  if (CaminhoExe.empty() || CaminhoExe.back() != '\\') CaminhoExe += "\\";
  const std::string impresso = "PadroesBoleto.PadroesBoletoImpresso.";
  cbx.Set(impresso + "CaminhoImagensCodigoBarras", rtl::Variant(CaminhoExe));
  CaminhoExe += "BannerCBX.gif";
  cbx.Set(impresso + "ArquivoLogotipo", rtl::Variant(CaminhoExe));
  cbx.Set(impresso + "MargemSuperior", rtl::Variant(3));

  cbx.Chama("DocumentosCobranca.Clear");
  {
    data::TQuery html(&Database1());
    html.SetSQLText(
        "SELECT B.HTML_BOLETO_COBREBEMX FROM ZELTA_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO AND "
        "B.HTML_BOLETO_COBREBEMX IS NOT NULL");
    html.ParamByName("BANCO")->SetValue(q.FieldByName("CODIGO_BANCO")->Value());
    html.Open();
    const std::string modelo = html.Eof() ? std::string() : Texto(html, "HTML_BOLETO_COBREBEMX");
    if (!modelo.empty()) {
      cbx.Set(impresso + "LayoutBoleto", rtl::Variant("PadraoReciboPersonalizado"));
      cbx.Set(impresso + "HTMLReciboPersonalizado", rtl::Variant(modelo));
    } else {
      cbx.Set(impresso + "LayoutBoleto", rtl::Variant("CarnetReciboTopo"));
    }
  }
  std::shared_ptr<rtl::TObjetoAutomacao> documento = cbx.Chama("DocumentosCobranca.Add");
  rtl::TObjetoAutomacao& doc = *documento;
  doc.Set("NumeroDocumento", rtl::Variant(NomeArquivoValido(Texto(q, "NUMERO_DOCUMENTO"))));
  doc.Set("NomeSacado", rtl::Variant(Texto(q, "NOME_CLIENTE")));
  if (Texto(q, "TIPO_INSCRICAO") != "F")
    doc.Set("CNPJSacado", rtl::Variant(Texto(q, "CNPJ_CLIENTE")));
  else
    doc.Set("CPFSacado", rtl::Variant(Texto(q, "CNPJ_CLIENTE")));
  doc.Set("EnderecoSacado", rtl::Variant(Texto(q, "ENDERECO")));
  doc.Set("BairroSacado", rtl::Variant(Texto(q, "BAIRRO")));
  doc.Set("CidadeSacado", rtl::Variant(Texto(q, "CIDADE")));
  doc.Set("EstadoSacado", rtl::Variant(Texto(q, "UF")));
  doc.Set("CepSacado", rtl::Variant(Texto(q, "CEP")));
  const std::string hoje = rtl::FormatDateTime("dd/mm/yyyy", rtl::Now());
  doc.Set("DataDocumento", rtl::Variant(hoje));
  if (!q.FieldByName("DATA_VENCIMENTO")->IsNull())
    doc.Set("DataVencimento",
            rtl::Variant(rtl::FormatDateTime("dd/mm/yyyy", Data(q, "DATA_VENCIMENTO"))));
  doc.Set("DataProcessamento", rtl::Variant(hoje));
  doc.Set("ValorDocumento", rtl::Variant(Numero(q, "VALOR")));
  if (Calculo_Mora == "METODO_C")
    doc.Set("PercentualJurosDiaAtraso", rtl::Variant(Numero(q, "MORA_DIARIA")));
  else
    doc.Set("ValorJurosDiaAtraso", rtl::Variant(Numero(q, "MORA_DIARIA")));
  if (Calculo_Multa == "METODO_A")
    doc.Set("PercentualMultaAtraso", rtl::Variant(Numero(q, "MULTA")));
  else
    doc.Set("valorMultaAtraso", rtl::Variant(Numero(q, "MULTA")));

  Q_Observacao_Banco->Close();
  Q_Observacao_Banco->ParamByName("BANCO")->SetValue(Banco_Correspondente.IsNull()
                                                         ? q.FieldByName("CODIGO_BANCO")->Value()
                                                         : Banco_Correspondente);
  Q_Observacao_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetValue(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
  Q_Observacao_Banco->Open();
  std::string instrucoes;
  bool abatimentoNaObservacao = false;
  if (!Q_Observacao_Banco->FieldByName("OBSERVACAO_BOLETO")->IsNull()) {
    const std::string observacao = Texto(*Q_Observacao_Banco, "OBSERVACAO_BOLETO");
    abatimentoNaObservacao = observacao.find("<valor abatimento>") != std::string::npos;
    instrucoes = SubstituiVariaveisObservacao(
        observacao, 0,
        static_cast<int>(Inteiro(*Q_Observacao_Banco, "GERAR_OBS_PADRAO_VARIAVEIS")));
  }
  doc.Set("PadroesBoleto.InstrucoesCaixa", rtl::Variant(instrucoes));
  const bool descontoNoBoleto =
      !Q_Parametros->Eof() && Inteiro(*Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1;
  doc.Set("ValorDesconto", rtl::Variant(descontoNoBoleto && !abatimentoNaObservacao
                                            ? Numero(q, "DESCONTO_ABATIMENTO")
                                            : 0.0));
  doc.Set("ValorOutrosAcrescimos", rtl::Variant(0.0));
  doc.Set("PadroesBoleto.Demonstrativo", rtl::Variant(std::string()));
  std::shared_ptr<rtl::TObjetoAutomacao> endereco = doc.Chama("EnderecosEmailSacado.Add");
  endereco->Set("Nome", doc.Get("NomeSacado"));
  endereco->Set("Endereco", rtl::Variant(std::string()));
  doc.Set("ControleProcessamentoDocumento.Imprime", rtl::Variant(0));
  doc.Set("ControleProcessamentoDocumento.EnviaEmail", rtl::Variant(0));
  doc.Set("ControleProcessamentoDocumento.GravaRemessa", rtl::Variant(0));
  doc.Set("NossoNumero", rtl::Variant(NumeroBoletoTitulo));
  if (!NumeroBoletoTitulo.empty() && static_cast<long long>(NumeroBoletoTitulo.size()) <
                                         cbx.Get("MascaraNossoNumero").AsInteger() + 1)
    doc.Set("CalculaDacNossoNumero", rtl::Variant(true));
  if (NumeroBoletoTitulo.empty() || rtl::StrToFloat(NumeroBoletoTitulo) == 0) {
    const std::string texto = "Nosso Número em branco ou Inválido (" + NumeroBoletoTitulo + ")";
    Para(texto);
  }
  cbx.Chama("ImprimeBoletosSemPreview");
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
