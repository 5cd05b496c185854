#include "edoc/manager/ManagerEdoc.h"

#include <filesystem>
#include <functional>
#include <fstream>

#include "frame/routines/Rotinas.h"
#include "platform/net/Http.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/SysUtils.h"

namespace {

// host:port of a full address; a path alone goes to the configured server.
std::string Endereco(const std::string& url, const std::string& serverURL) {
  const std::string& base = url.find("://") != std::string::npos ? url : serverURL;
  const std::size_t inicio = base.find("://");
  if (inicio == std::string::npos) return base;
  const std::size_t fim = base.find('/', inicio + 3);
  return base.substr(inicio + 3, fim == std::string::npos ? std::string::npos : fim - inicio - 3);
}

// What the clerk asked of the server, read from the path: "a impressão da NF-e".
std::string OperacaoManager(const std::string& url) {
  const std::string texto = rtl::LowerCase(url);
  const std::size_t raiz = texto.find("/managerapiweb/");
  if (raiz == std::string::npos) return "o pedido";
  const std::string caminho = texto.substr(raiz + 15, texto.find('?', raiz) - raiz - 15);
  const std::size_t barra = caminho.find('/');
  const std::string tipo = caminho.substr(0, barra);
  const std::string acao = barra == std::string::npos ? "" : caminho.substr(barra + 1);
  static const std::pair<const char*, const char*> kDocumentos[] = {
      {"nfe", "da NF-e"},   {"nfce", "da NFC-e"}, {"cte", "do CT-e"},
      {"mdfe", "do MDF-e"}, {"nfse", "da NFS-e"},
  };
  std::string documento;
  for (const auto& [nome, sufixo] : kDocumentos)
    if (tipo == nome) documento = std::string(" ") + sufixo;
  if (documento.empty()) return "o download do documento";
  const bool pdf = texto.find("url=1") != std::string::npos;
  static const std::pair<const char*, const char*> kAcoes[] = {
      {"envia", "o envio"},
      {"consulta", "a consulta"},
      {"resolve", "a resolução"},
      {"descarta", "o descarte"},
      {"cancela", "o cancelamento"},
      {"inutiliza", "a inutilização de numeração"},
      {"email", "o envio de e-mail"},
      {"exportaxml", "a exportação do XML"},
      {"xml", "a exportação do XML"},
      {"status", "a consulta do status do serviço"},
      {"modo", "a consulta do modo de emissão"},
      {"conscad", "a consulta do cadastro de contribuintes"},
      {"consultaoffline", "a consulta offline"},
      {"encerra", "o encerramento"},
      {"imprime", "a impressão"},
  };
  for (const auto& [nome, operacao] : kAcoes)
    if (acao == nome)
      return (acao == "imprime" && pdf ? std::string("a visualização (PDF)") : operacao) +
             documento;
  return "o pedido" + documento;
}

const char* SignificadoCodigo(int codigo) {
  switch (codigo) {
    case 400:
      return "pedido inválido";
    case 401:
    case 403:
      return "acesso negado";
    case 404:
      return "serviço não encontrado no servidor";
    case 405:
      return "operação não aceita pelo servidor";
    case 408:
    case 504:
      return "tempo de resposta esgotado";
    case 500:
      return "erro interno do servidor";
    case 502:
    case 503:
      return "servidor indisponível";
    default:
      return "resposta inesperada";
  }
}

}  // namespace

std::string TrocaComManager(const std::string& url, const std::string& serverURL,
                            const std::function<std::string()>& troca) {
  try {
    return troca();
  } catch (const net::EHttpProtocolError& e) {
    net::Log(net::TLogLevel::Error, "Manager eDoc " + Endereco(url, serverURL) + ": " + e.what());
    throw rtl::Exception("O Manager eDoc não atendeu " + OperacaoManager(url) +
                         ": respondeu com o código " + std::to_string(e.Status()) + " (" +
                         SignificadoCodigo(e.Status()) + ").");
  } catch (const net::ENetError& e) {
    if (e.Kind() != net::TNetErrorKind::Refused && e.Kind() != net::TNetErrorKind::Timeout &&
        e.Kind() != net::TNetErrorKind::Resolve)
      throw;
    const std::string endereco = Endereco(url, serverURL);
    net::Log(net::TLogLevel::Error,
             "Manager eDoc em " + endereco + " não responde: " + net::DescricaoFalha(e) + ".");
    net::Log(net::TLogLevel::Debug, "Manager eDoc " + endereco + ": " + e.what());
    throw EManagerSemResposta("O Manager eDoc em " + endereco + " não responde.");
  }
}

std::string CorpoFormulario(const TCamposFormulario& campos, TCodificacaoCorpo codificacao) {
  std::string corpo;
  if (codificacao == TCodificacaoCorpo::W) {
    for (const auto& [nome, valor] : campos) corpo += nome + "=" + valor + "\r\n";
    return CodificaURL(corpo);
  }
  for (const auto& [nome, valor] : campos) {
    if (!corpo.empty()) corpo += '&';
    corpo += nome + "=" + (codificacao == TCodificacaoCorpo::V ? CodificaURL(valor) : valor);
  }
  return corpo;
}

void TConexaoManager::Configura(const TParametrosManager& p, const std::string& cnpj) {
  const std::pair<const rtl::Variant*, const char*> exigidos[] = {
      {&p.Host, "Atenção! Host não configurado!"},
      {&p.Porta, "Atenção! Porta não configurada!"},
      {&p.Grupo, "Atenção! Grupo não configurado!"},
      {&p.Usuario, "Atenção! Usuario não configurado!"},
      {&p.Senha, "Atenção! Senha não configurada!"},
      {&p.Delimitador, "Atenção! Delimitador não configurado!"},
  };
  for (const auto& [valor, mensagem] : exigidos)
    if (valor->IsNull()) throw rtl::Exception(mensagem);
  serverURL_ =
      std::string(p.Https ? "https://" : "http://") + p.Host.AsString() + ":" + p.Porta.AsString();
  cliente_.Cookie = "ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + p.Grupo.AsString() +
                    "&usuario=" + p.Usuario.AsString() + "&senha=" + p.Senha.AsString() + ";";
  delimitador_ = p.Delimitador.AsString();
}

std::string TConexaoManager::Get(const std::string& url) {
  return TrocaComManager(url, serverURL_, [&] { return cliente_.Get(url); });
}

std::string TConexaoManager::PostTexto(const std::string& url, const std::string& texto) {
  return TrocaComManager(url, serverURL_, [&] {
    return cliente_.Post(url, CodificaURL(texto), "application/x-www-form-urlencoded");
  });
}

std::string TConexaoManager::Post(const std::string& url, const TCamposFormulario& campos,
                                  TCodificacaoCorpo codificacao) {
  return TrocaComManager(url, serverURL_, [&] {
    return cliente_.Post(url, CorpoFormulario(campos, codificacao),
                         "application/x-www-form-urlencoded");
  });
}

std::string BaixaPDFManager(TConexaoManager& manager, const std::string& resposta,
                            const std::string& destino) {
  const std::string endereco = rtl::Trim(resposta);
  if (validaExceptionSemRetornarExcecao(endereco)) throw rtl::Exception(endereco);
  validaException(endereco, manager.Delimitador());
  // Only from the connection's own server: an address elsewhere is never fetched.
  const std::string completo = manager.Cliente().Resolve(endereco);
  const std::string origem = manager.ServerURL();
  if (origem.empty() || completo.compare(0, origem.size() + 1, origem + "/") != 0)
    throw rtl::Exception("O endereço do PDF não pertence ao Manager eDoc da empresa: " +
                         TextoServidorParaLog(endereco, 200));
  const std::string pdf = manager.Get(completo);
  const std::string nome = std::filesystem::path(destino).filename().string();
  if (pdf.compare(0, 5, "%PDF-") != 0)
    throw rtl::Exception("O Manager eDoc não devolveu um PDF para " + nome + ".");
  std::ofstream f(destino, std::ios::binary | std::ios::trunc);
  f.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
  f.close();
  if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + destino + ".");
  return destino;
}
