#include "edoc/ManagerEdoc.h"

#include "frame/Rotinas.h"
#include "platform/rtl/SysUtils.h"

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
  return cliente_.Get(url);
}

std::string TConexaoManager::Post(const std::string& url, const TCamposFormulario& campos,
                                  TCodificacaoCorpo codificacao) {
  return cliente_.Post(url, CorpoFormulario(campos, codificacao),
                       "application/x-www-form-urlencoded");
}
