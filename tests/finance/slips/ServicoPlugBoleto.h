#pragma once
// The bank-slip service as its client sees it, on loopback HTTPS: inclusions answered from a
// script (a new id when the script is empty), every registered slip "EMITIDO" unless told, the
// rendered PDF ready at a given poll, and the settings that point the client at it.
#include <stdlib.h>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

inline constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

inline TScriptedReply Json(int status, const std::string& corpo) {
  return TScriptedReply{status, {{"Content-Type", "application/json"}}, corpo};
}

inline TScriptedReply Incluido(const std::string& id) {
  return Json(200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":")" + id +
                       R"(","situacao":"SALVO"}],"_falha":[]}})");
}

class ServicoPlugBoleto {
 public:
  ServicoPlugBoleto() : http(FakeHttpServer::TMode::Https) {
    http.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
  }

  std::deque<TScriptedReply> inclusoes;
  std::map<std::string, std::string> situacoes;  // id -> situation
  std::string situacaoImpressao;                 // put in the print answer when not empty
  int prontoNaConsulta = 1;
  std::string pdf = "%PDF-1.4 boleto do servico";
  FakeHttpServer http;

  std::vector<TRecordedRequest> Pedidos(const std::string& metodo, const std::string& caminho) {
    std::vector<TRecordedRequest> r;
    for (const auto& p : http.Requests())
      if (p.Method == metodo && p.Path == caminho) r.push_back(p);
    return r;
  }

 private:
  TScriptedReply Atende(const TRecordedRequest& r) {
    std::lock_guard<std::mutex> l(m_);
    if (r.Method == "POST" && r.Path == "/api/v1/boletos/lote") {
      if (inclusoes.empty()) return Incluido("PB" + std::to_string(++ids_));
      TScriptedReply a = inclusoes.front();
      inclusoes.pop_front();
      return a;
    }
    if (r.Method == "GET" && r.Path == "/api/v1/boletos") {
      if (r.Query.rfind("idIntegracao=", 0) == 0)
        return Json(200, R"({"_dados":[{"motivo":"CEP do sacado inválido"}]})");
      std::string dados;
      std::string ids = r.Query.substr(r.Query.find('=') + 1);
      size_t inicio = 0;
      while (!ids.empty() && inicio <= ids.size()) {
        const size_t fim = std::min(ids.find(',', inicio), ids.size());
        const std::string id = ids.substr(inicio, fim - inicio);
        const std::string s = situacoes.count(id) ? situacoes[id] : "EMITIDO";
        dados += std::string(dados.empty() ? "" : ",") + R"({"idintegracao":")" + id +
                 R"(","situacao":")" + s + "\"}";
        inicio = fim + 1;
      }
      return Json(200, R"({"_status":"sucesso","_dados":[)" + dados + "]}");
    }
    if (r.Method == "POST" && r.Path == "/api/v1/boletos/impressao/lote") {
      consultas_ = 0;
      const std::string s =
          situacaoImpressao.empty() ? "" : R"(,"situacao":")" + situacaoImpressao + "\"";
      return Json(200, R"({"_status":"sucesso","_dados":{"protocolo":"PROT9")" + s + "}}");
    }
    if (r.Method == "GET" && r.Path == "/api/v1/boletos/impressao/lote/PROT9") {
      if (++consultas_ < prontoNaConsulta)
        return Json(200, R"({"_status":"sucesso","_dados":{"situacao":"PROCESSANDO"}})");
      return TScriptedReply{200, {{"Content-Type", "application/pdf"}}, pdf};
    }
    return Json(404, "{}");
  }

  std::mutex m_;
  int ids_ = 0;
  int consultas_ = 0;
};

// Points the client at the service for the scope's life.
class ConfiguracaoPlugBoletoTeste {
 public:
  explicit ConfiguracaoPlugBoletoTeste(const ServicoPlugBoleto& s) {
    Define("ZELTA_PLUGBOLETO_URL", s.http.BaseUrl());
    Define("ZELTA_PLUGBOLETO_URL_IMPRESSAO", s.http.BaseUrl());
    Define("ZELTA_PLUGBOLETO_CNPJ_SH", "11222333000181");
    Define("ZELTA_PLUGBOLETO_TOKEN_SH", kToken);
    Define("ZELTA_PLUGBOLETO_CNPJ_CEDENTE", "11222333000262");
    Define("ZELTA_PLUGBOLETO_CA", s.http.CertificateFile());
    Define("ZELTA_PLUGBOLETO_ESPERA_PDF", "5");
    Define("ZELTA_PLUGBOLETO_INTERVALO_PDF", "10");
  }
  ~ConfiguracaoPlugBoletoTeste() {
    for (const auto& [nome, valor] : anteriores_) {
      if (valor)
        ::setenv(nome.c_str(), valor->c_str(), 1);
      else
        ::unsetenv(nome.c_str());
    }
  }
  void Define(const std::string& nome, const std::string& valor) {
    if (!anteriores_.count(nome)) {
      const char* v = std::getenv(nome.c_str());
      anteriores_[nome] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    ::setenv(nome.c_str(), valor.c_str(), 1);
  }

 private:
  std::map<std::string, std::optional<std::string>> anteriores_;
};

}  // namespace testsupport
