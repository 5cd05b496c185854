#include "finance/slips/PlugBoleto.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "finance/slips/FMXUtils.h"
#include "finance/slips/RespostasPlugBoleto.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "finance/slips/UDeDadosParaJSON.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/net/Http.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/Dialogs.h"

namespace {

using net::TJson;
using plugboleto::Dados;
using plugboleto::Le;
using plugboleto::Membro;
using plugboleto::SituacaoFalha;

std::string Ambiente(const char* nome) {
  const char* v = std::getenv(nome);
  return v ? rtl::Trim(v) : std::string();
}

int AmbienteInteiro(const char* nome, int padrao) {
  const std::string v = Ambiente(nome);
  const long long n = rtl::StrToIntDef(v, -1);
  return n > 0 ? static_cast<int>(n) : padrao;
}

std::string SemBarraFinal(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

std::string Texto(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}
double Numero(const data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

struct TResposta {
  int status = 0;
  std::string corpo;
  bool Erro() const { return status < 200 || status > 299; }
};

// One exchange with the service; a transport failure raises a clear message. The token goes
// in a header only: never into a message, a log or a row.
TResposta Envia(const TConfiguracaoPlugBoleto& c, const std::string& metodo, const std::string& url,
                const std::string& corpo = "") {
  net::THttpRequest r;
  r.Method = metodo;
  r.Url = url;
  r.ContentType = "application/json";
  r.Headers = {{"cnpj-sh", c.CnpjSoftwareHouse},
               {"token-sh", c.TokenSoftwareHouse},
               {"cnpj-cedente", c.CnpjCedente}};
  r.Body = rtl::Utf8ToCp1252(corpo);
  r.VerifyTls = true;
  r.CaFile = c.CaFile;
  r.FollowRedirects = false;
  try {
    const net::THttpResponse a = net::Execute(r);
    return TResposta{a.StatusCode, a.Body};
  } catch (const net::ENetError& e) {
    throw rtl::Exception(
        "Não foi possível comunicar com o serviço de boletos. Verifique a conexão e o endereço "
        "configurado. Detalhe: " +
        std::string(e.what()));
  }
}

std::string EndSituacao(const TConfiguracaoPlugBoleto& c, const std::string& ids) {
  return c.Endereco + "/api/v1/boletos?IdIntegracao=" + ids;
}

// The failed slip's reason shown, and the whole operation stopped.
[[noreturn]] void ParaNaFalha(const TConfiguracaoPlugBoleto& c, const std::string& id) {
  const TResposta r = Envia(c, "GET", c.Endereco + "/api/v1/boletos?idIntegracao=" + id);
  std::string motivo;
  if (!r.Erro()) {
    const TJson resposta = Le(r.corpo);
    const TJson& d = Dados(resposta);
    if (d.is_array() && !d.empty()) motivo = Membro(d[0], "motivo");
  }
  vcl::MessageDlg("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.",
                  vcl::mtWarning, {vcl::mbOK});
  vcl::MessageDlg(motivo.empty() ? "O serviço de boletos não informou o motivo da falha." : motivo,
                  vcl::mtError, {vcl::mbOK});
  rtl::Abort();
}

// The rendered PDF, polled until it is ready or the configured wait has passed.
std::string BaixaPdf(const TConfiguracaoPlugBoleto& c, const std::string& protocolo) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(c.EsperaPdfMs);
  const std::string url = c.EnderecoImpressao + "/api/v1/boletos/impressao/lote/" + protocolo;
  for (;;) {
    const TResposta r = Envia(c, "GET", url);
    if (!r.Erro() && r.corpo.compare(0, 4, "%PDF") == 0) return r.corpo;
    if (std::chrono::steady_clock::now() + std::chrono::milliseconds(c.IntervaloPdfMs) > limite)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(c.IntervaloPdfMs));
  }
  throw rtl::Exception("O serviço de boletos não entregou o PDF do boleto em " +
                       std::to_string((c.EsperaPdfMs + 999) / 1000) +
                       " segundos. Tente novamente mais tarde.");
}

// A file of the user's own: created for that user alone, replaced when it exists.
void EscreveArquivoPrivado(const std::string& caminho, const std::string& conteudo) {
  std::error_code ec;
  std::filesystem::remove(caminho, ec);
  if (!GravaArquivoPrivado(caminho, conteudo.data(), conteudo.size()))
    throw rtl::Exception("Não foi possível gravar o arquivo " + caminho + ".");
}

std::string ChaveTexto(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

std::string PrimeiroValor(const std::string& sql, double titulo) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("T")->SetAsFloat(titulo);
  q.Open();
  return q.Eof() || q.Fields()[0]->IsNull() ? std::string() : q.Fields()[0]->AsString();
}

// A look-up that fails leaves the placeholder as it was.
void SubstituiConsulta(std::string& texto, const std::string& marca, const std::string& sql,
                       double titulo) {
  if (texto.find(marca) == std::string::npos) return;
  try {
    texto = SubstituiTexto(texto, marca, PrimeiroValor(sql, titulo));
  } catch (const std::exception&) {
  }
}

std::string Primeiros(const std::string& texto, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < texto.size(); ++k) rtl::NextCodePoint(texto, i);
  return texto.substr(0, i);
}

void AdicionaLinhaLog(const TLogPlugBoleto& log, const std::vector<std::string>& linhas,
                      vcl::TColor cor) {
  if (!log || linhas.empty()) return;
  std::string t;
  for (const auto& l : linhas) t += (t.empty() ? "" : "\n") + l;
  log(t, cor);
}

}  // namespace

// ------------------------------------------------------------------- settings

TConfiguracaoPlugBoleto TConfiguracaoPlugBoleto::Le() {
  TConfiguracaoPlugBoleto c;
  c.Endereco = SemBarraFinal(Ambiente("ZELTA_PLUGBOLETO_URL"));
  c.EnderecoImpressao = SemBarraFinal(Ambiente("ZELTA_PLUGBOLETO_URL_IMPRESSAO"));
  c.CnpjSoftwareHouse = Ambiente("ZELTA_PLUGBOLETO_CNPJ_SH");
  c.TokenSoftwareHouse = Ambiente("ZELTA_PLUGBOLETO_TOKEN_SH");
  c.CnpjCedente = Ambiente("ZELTA_PLUGBOLETO_CNPJ_CEDENTE");
  if (c.CnpjCedente.empty()) c.CnpjCedente = c.CnpjSoftwareHouse;
  c.CaFile = Ambiente("ZELTA_PLUGBOLETO_CA");
  c.EsperaPdfMs = AmbienteInteiro("ZELTA_PLUGBOLETO_ESPERA_PDF", 30) * 1000;
  c.IntervaloPdfMs = AmbienteInteiro("ZELTA_PLUGBOLETO_INTERVALO_PDF", 1000);
  return c;
}

void TConfiguracaoPlugBoleto::Confere() const {
  std::vector<std::string> faltam;
  if (Endereco.empty()) faltam.push_back("o endereço do serviço");
  if (EnderecoImpressao.empty()) faltam.push_back("o endereço de impressão");
  if (CnpjSoftwareHouse.empty()) faltam.push_back("o CNPJ da software house");
  if (TokenSoftwareHouse.empty()) faltam.push_back("o token da software house");
  if (faltam.empty()) return;
  std::string lista;
  for (size_t i = 0; i < faltam.size(); ++i)
    lista += (i == 0 ? "" : i + 1 == faltam.size() ? " e " : ", ") + faltam[i];
  throw rtl::Exception("O serviço de boletos PlugBoleto não está configurado nesta instalação (" +
                       lista +
                       "). Nenhum boleto foi registrado. Contacte o administrador do "
                       "sistema.");
}

// ------------------------------------------------------------------- JSON

std::string SubstituiVariaveisObservacaoPlugBoleto(const std::string& observacao,
                                                   const data::TDataSet& boleto) {
  std::string t = observacao;
  const double titulo = Numero(boleto, "SEQUENCIAL_TITULO_RECEBER");
  SubstituiConsulta(t, "<numero nota>",
                    "SELECT NS.NOTA_SAIDA FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                    " JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA ="
                    " R.SEQUENCIAL_NOTA_SAIDA WHERE R.SEQUENCIAL_TITULO_RECEBER = :T"
                    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA",
                    titulo);
  SubstituiConsulta(t, "<numero pedido>",
                    "SELECT P.NUMERO_PEDIDO FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                    " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"
                    " WHERE R.SEQUENCIAL_TITULO_RECEBER = :T ORDER BY P.SEQUENCIAL_PEDIDO",
                    titulo);
  SubstituiConsulta(t, "<codigo cliente>",
                    "SELECT CODIGO_CLIENTE FROM ZELTA_FIN.TITULO_RECEBER"
                    " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                    titulo);
  SubstituiConsulta(t, "<codigo agente>",
                    "SELECT CODIGO_REPRESENTANTE FROM ZELTA_FIN.TITULO_RECEBER"
                    " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                    titulo);
  const double abatimento = Numero(boleto, "DESCONTO_ABATIMENTO");
  t = SubstituiTexto(t, "<valor abatimento>",
                     abatimento > 0
                         ? " Conceder Abatimento de R$" + rtl::FormatFloat("#,##0.00", abatimento) +
                               " sobre o Valor do Título"
                         : std::string());
  t = SubstituiTexto(t, "<valor_multa>",
                     rtl::FormatFloat("####0.00", Numero(boleto, "VALOR_MULTA")));
  const double dias = Numero(boleto, "DIAS_PROTESTO");
  t = SubstituiTexto(
      t, "<dias protesto>",
      dias > 0 ? "Sujeito a Protesto após " + rtl::FloatToStr(dias) + " dias do Vencimento"
               : std::string());
  return t;
}

std::vector<std::string> MensagensObservacao(const std::string& observacao) {
  std::vector<std::string> r;
  if (rtl::Trim(observacao).empty()) return r;
  std::string t;
  for (char c : observacao)
    if (c != '\r' && c != '\n') t += c;
  for (int i = 0; i < 8; ++i) {
    const size_t ponto = t.find('.');
    if (ponto == std::string::npos) break;
    r.push_back(TFMXUtils::RemoveAcento(Primeiros(rtl::Trim(t.substr(0, ponto + 1)), 70)));
    t.erase(0, ponto + 1);
  }
  return r;
}

void MostraDatasCalculadas(data::TDataSet& Boletos) {
  for (const char* nome : {"DATA_VENCIMENTO", "DATA_EMISSAO", "DATA_DESCONTO"}) {
    data::TField* f = Boletos.FindField(nome);
    if (!f || data::IsDateType(f->DataType()) || f->OnGetText) continue;
    f->OnGetText = [](data::TField& c, std::string& texto, bool) {
      if (c.IsNull() || c.Value().Type() == rtl::VarType::DateTime) return;
      if (c.Value().Type() == rtl::VarType::Integer || c.Value().Type() == rtl::VarType::Float)
        texto = rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(c.AsFloat()));
    };
  }
}

TJson MontaJSONBoletos(data::TDataSet& Boletos, data::TQuery& Observacao) {
  MostraDatasCalculadas(Boletos);
  TJson lista = TJson::array();
  for (Boletos.First(); !Boletos.Eof(); Boletos.Next()) {
    TJson boleto = LinhaParaJSON(Boletos, MapaCamposBoleto());
    // Each slip reads the observation of its own account or bank.
    Observacao.Close();
    for (const char* p : {"SEQUENCIAL_CONTA_CORRENTE", "BANCO"}) {
      data::TParam* param = Observacao.Params().FindParam(p);
      const char* coluna =
          std::string(p) == "BANCO" ? "CODIGO_BANCO" : "SEQ_CONTA_CORRENTE_DEFAULT";
      if (param && Boletos.FindField(coluna)) param->SetValue(Boletos.FieldByName(coluna)->Value());
    }
    Observacao.Open();
    const std::string obs =
        SubstituiVariaveisObservacaoPlugBoleto(Texto(Observacao, "OBSERVACAO_BOLETO"), Boletos);
    const std::vector<std::string> mensagens = MensagensObservacao(obs);
    for (size_t i = 0; i < mensagens.size(); ++i) {
      if (mensagens[i].empty()) continue;
      const std::string numero = std::to_string(i + 1);
      boleto["TituloMensagem" + std::string(2 - std::min<size_t>(2, numero.size()), '0') + numero] =
          mensagens[i];
    }
    lista.push_back(std::move(boleto));
  }
  return lista;
}

TJson MontaJSONImpressao(const data::TDataSet& Titulos, const std::vector<std::string>& ids) {
  TJson j = LinhaParaJSON(Titulos, MapaCamposImpressao(), true);
  TJson boletos = TJson::array();
  for (const auto& id : ids) boletos.push_back(id);
  j["Boletos"] = std::move(boletos);
  return j;
}

// ------------------------------------------------------------------- database

std::string TipoRemessaConta(const rtl::Variant& contaCorrente) {
  if (contaCorrente.IsNull()) return "";
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT TIPO_REMESSA FROM ZELTA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C");
  q.ParamByName("C")->SetValue(contaCorrente);
  q.Open();
  return q.Eof() ? std::string() : Texto(q, "TIPO_REMESSA");
}

bool BoletoNaoArmazenado(double titulo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) N FROM ZELTA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = "
      ":T");
  q.ParamByName("T")->SetAsFloat(titulo);
  q.Open();
  return q.FieldByName("N")->AsInteger() == 0;
}

namespace {

void GravaIntegracaoPlugBoleto(double titulo, const std::string& id, const std::string& tipo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID,"
      " TIPO_REMESSA = :TIPO WHERE SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("ID")->SetAsString(id);
  if (tipo.empty())
    q.ParamByName("TIPO")->SetValue(rtl::Variant());
  else
    q.ParamByName("TIPO")->SetAsString(tipo);
  q.ParamByName("T")->SetAsFloat(titulo);
  q.ExecSQL();
}

// Removes the file when the scope ends, however it ends.
struct TArquivoTemporario {
  std::string caminho;
  ~TArquivoTemporario() {
    std::error_code ec;
    if (!caminho.empty()) std::filesystem::remove(caminho, ec);
  }
};

}  // namespace

void GravaBoletoArmazenado(const TDadosBoleto& dados, const std::string& origem,
                           const std::string& justificativa) {
  std::string nome = NomeArquivoValido(rtl::Trim(dados.nomeArquivo));
  if (nome.empty() || nome == "." || nome == "..")
    nome = "pb_" + ChaveTexto(dados.sequencialTitulo) + ".pdf";
  TArquivoTemporario arquivo{DiretorioTemporario() + nome};
  EscreveArquivoPrivado(arquivo.caminho, dados.arquivoBoleto);
  rtl::Variant o, j;
  if (origem == "FINANCEIRO" || origem == "GESTAO_VENDAS") {
    o = rtl::Variant(std::string(origem == "FINANCEIRO" ? "M" : "A"));
    j = rtl::Variant(justificativa);
  }
  const rtl::Bytes conteudo(dados.arquivoBoleto.begin(), dados.arquivoBoleto.end());
  GravaBoletoTitulo(conteudo, nome, o, dados.sequencialTitulo, dados.valorBoleto, j, nullptr,
                    TLinhasInstrucao{}, rtl::TStringList{});
}

// ------------------------------------------------------------------- operations

void IncluirBoletosPlugBoleto(data::TDataSet& Boletos, data::TQuery& Observacao,
                              const TLogPlugBoleto& Log) {
  const TConfiguracaoPlugBoleto c = TConfiguracaoPlugBoleto::Le();
  c.Confere();
  const TJson lista = MontaJSONBoletos(Boletos, Observacao);
  std::vector<std::string> erros, sucessos;
  Boletos.First();
  for (const TJson& boleto : lista) {
    if (Boletos.Eof()) break;
    const std::string nossoNumero = Texto(Boletos, "NUMERO_TITULO_BANCO");
    const std::string corpo =
        TFMXUtils::ReplaceHexToString("[" + net::JsonText(boleto, true) + "]");
    const TResposta r = Envia(c, "POST", c.Endereco + "/api/v1/boletos/lote", corpo);
    if (r.status == 200) {
      const TJson resposta = Le(r.corpo);
      const std::string id = LeIdIntegracao(resposta);
      if (id.empty()) {
        erros.push_back("Ocorreu um erro:" + LeErroInclusao(resposta));
      } else {
        sucessos.push_back("Boleto com título nosso número " + nossoNumero + " foi incluído.");
        const rtl::Variant conta = Boletos.FindField("SEQ_CONTA_CORRENTE_DEFAULT")
                                       ? Boletos.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value()
                                       : rtl::Variant();
        GravaIntegracaoPlugBoleto(Numero(Boletos, "SEQUENCIAL_TITULO_RECEBER"), id,
                                  TipoRemessaConta(conta));
      }
    } else if (r.status == 400) {
      const std::string aviso = " Boleto " + nossoNumero +
                                " não Gerado, Verifique os campos Cedente Conta Número, Cedente "
                                "Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.";
      if (Log) {
        erros.push_back("Boleto com o título nosso número " + nossoNumero + " não foi incluído. ");
        erros.push_back(
            "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio "
            "Número. Campos Obrigatórios. ");
      } else {
        vcl::ShowMessage(TFMXUtils::ReplaceHexToString(r.corpo));
      }
      vcl::MessageDlg(aviso, vcl::mtWarning, {vcl::mbOK});
    } else if (r.status == 403) {
      if (Log) {
        erros.push_back("Boleto com título nosso número " + nossoNumero + " não foi incluído. ");
        erros.push_back("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
      } else {
        vcl::MessageDlg(" Boleto " + nossoNumero +
                            " não Gerado, Número do Banco, Conta e/ou Dígito Verificador "
                            "Inválidos. ",
                        vcl::mtWarning, {vcl::mbOK});
      }
    } else if (r.Erro()) {
      // Any other refusal is told for its slip too, never passed over in silence.
      const std::string codigo = std::to_string(r.status);
      if (Log) {
        erros.push_back("Boleto com título nosso número " + nossoNumero + " não foi incluído. ");
        erros.push_back("O serviço de boletos respondeu com o código HTTP " + codigo + ". ");
      } else {
        vcl::MessageDlg(" Boleto " + nossoNumero +
                            " não Gerado, o serviço de boletos respondeu com o código HTTP " +
                            codigo + ".",
                        vcl::mtWarning, {vcl::mbOK});
      }
    }
    Boletos.Next();
  }
  AdicionaLinhaLog(Log, erros, vcl::clRed);
  AdicionaLinhaLog(Log, sucessos, vcl::clGreen);
  if (!Log && !erros.empty()) {
    std::string t;
    for (const auto& e : erros) t += (t.empty() ? "" : "\n") + e;
    vcl::MessageDlg(t, vcl::mtError, {vcl::mbOK});
  }
}

void SolicitarBoletosPlugBoleto(data::TDataSet& Titulos, const std::string& Origem,
                                const std::string& Tela, const std::string& Justificativa) {
  const TConfiguracaoPlugBoleto c = TConfiguracaoPlugBoleto::Le();
  c.Confere();
  if (Titulos.RecordCount() > 1) Titulos.First();
  for (; !Titulos.Eof(); Titulos.Next()) {
    const std::string id = rtl::Trim(Texto(Titulos, "ID_INTEGRACAO_PLUGBOLETO"));
    if (id.empty()) continue;
    const TResposta s = Envia(c, "GET", EndSituacao(c, id));
    if (s.Erro())
      throw rtl::Exception("O serviço de boletos respondeu com o código HTTP " +
                           std::to_string(s.status) + " à consulta do boleto.");
    const TJson situacao = Le(s.corpo);
    const TJson& dados = Dados(situacao);
    if (!dados.is_array() || dados.empty()) continue;
    if (!SituacaoImprimivel(Membro(dados[0], "situacao"))) ParaNaFalha(c, id);
    const std::string corpo =
        TFMXUtils::ReplaceHexToString(net::JsonText(MontaJSONImpressao(Titulos, {id}), true));
    const TResposta p = Envia(c, "POST", c.Endereco + "/api/v1/boletos/impressao/lote", corpo);
    if (p.Erro())
      throw rtl::Exception("O serviço de boletos respondeu com o código HTTP " +
                           std::to_string(p.status) + " ao pedido de impressão do boleto.");
    const TJson impressao = Le(p.corpo);
    if (SituacaoFalha(impressao)) ParaNaFalha(c, id);
    const std::string pdf = BaixaPdf(c, LeProtocoloImpressao(impressao));
    const double titulo = Numero(Titulos, "SEQUENCIAL_TITULO_RECEBER");
    const bool grava =
        Tela == "TITULOS_RECEBER" || (Tela == "E-DOC" && BoletoNaoArmazenado(titulo));
    if (!grava) continue;
    TDadosBoleto d;
    d.sequencialTitulo = titulo;
    d.valorBoleto = Numero(Titulos, "VALOR");
    d.nomeArquivo = "pb_" + rtl::FormatDateTime("dd-mm-yyyy", rtl::Now()) + "_" + id + ".pdf";
    d.arquivoBoleto = pdf;
    try {
      GravaBoletoArmazenado(d, Origem, Justificativa);
    } catch (const rtl::Exception& e) {
      vcl::ShowMessage(e.what());
    }
  }
}

void ImprimirBoletosPlugBoleto(data::TQuery& Titulos, const std::string& Verbo,
                               const TLogPlugBoleto& Log, const std::string& Pasta) {
  const TConfiguracaoPlugBoleto c = TConfiguracaoPlugBoleto::Le();
  c.Confere();
  const std::string arquivo =
      (Pasta.empty() ? DiretorioTemporario() : Pasta) + "QUORVEXPlugBoleto.pdf";
  Titulos.Close();
  Titulos.Open();
  std::vector<std::string> ids;
  for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
    const std::string id = rtl::Trim(Texto(Titulos, "ID_INTEGRACAO_PLUGBOLETO"));
    if (!id.empty()) ids.push_back(id);
  }
  if (!Titulos.IsEmpty()) Titulos.Last();
  std::string juntos;
  for (const auto& id : ids) juntos += (juntos.empty() ? "" : ",") + id;
  juntos = SubstituiTexto(juntos, "\"", "");
  auto recusa = [](const TResposta& r) {
    if (!r.Erro()) return;
    vcl::MessageDlg("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ",
                    vcl::mtWarning, {vcl::mbOK});
    rtl::Abort();
  };
  const TResposta s = Envia(c, "GET", EndSituacao(c, juntos));
  recusa(s);
  const TJson situacao = Le(s.corpo);
  const TJson& dados = Dados(situacao);
  if (Log && (!dados.is_array() || dados.empty()))
    Log("Não foi possível solicitar os Boletos", vcl::clRed);
  std::vector<std::string> lista;
  if (dados.is_array())
    for (const TJson& e : dados)
      if (SituacaoImprimivel(Membro(e, "situacao"))) lista.push_back(Membro(e, "idintegracao"));
  const std::string corpo =
      TFMXUtils::ReplaceHexToString(net::JsonText(MontaJSONImpressao(Titulos, lista), true));
  const TResposta p = Envia(c, "POST", c.Endereco + "/api/v1/boletos/impressao/lote", corpo);
  recusa(p);
  const std::string pdf = BaixaPdf(c, LeProtocoloImpressao(Le(p.corpo)));
  EscreveArquivoPrivado(arquivo, pdf);
  if (Verbo == "Print")
    ImprimeArquivo(arquivo);
  else if (Verbo == "Open")
    AbreArquivo(arquivo);
}
