#include "edoc/manager/ManagerEdoc.h"

#include <filesystem>
#include <fstream>

#include "frame/Rotinas.h"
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

// A server that does not answer is told as such; the log says why in Portuguese, the socket
// layer's own text only in its detail.
template <class F>
std::string Troca(const std::string& url, const std::string& serverURL, F&& troca) {
  try {
    return troca();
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

}  // namespace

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
  return Troca(url, serverURL_, [&] { return cliente_.Get(url); });
}

std::string TConexaoManager::PostTexto(const std::string& url, const std::string& texto) {
  return Troca(url, serverURL_, [&] {
    return cliente_.Post(url, CodificaURL(texto), "application/x-www-form-urlencoded");
  });
}

std::string TConexaoManager::Post(const std::string& url, const TCamposFormulario& campos,
                                  TCodificacaoCorpo codificacao) {
  return Troca(url, serverURL_, [&] {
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
  const std::string pdf = manager.Cliente().Get(completo);
  const std::string nome = std::filesystem::path(destino).filename().string();
  if (pdf.compare(0, 5, "%PDF-") != 0)
    throw rtl::Exception("O Manager eDoc não devolveu um PDF para " + nome + ".");
  std::ofstream f(destino, std::ios::binary | std::ios::trunc);
  f.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
  f.close();
  if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + destino + ".");
  return destino;
}
