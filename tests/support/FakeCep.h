#pragma once
// The maker's postal-code service on loopback: SOAP rpc "urn:U_ZLT-IZLTCep" at
// /WS/ConsultaCepWS.dll/soap/IZLTCep. A request whose pHashAut is not the expected token gets a
// fault; ConsultaCep answers the postal codes the test put in, ConsultaEndereco the list the
// test scripted. Every request is recorded with its arguments.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TCepFake {
  std::string cod_munic, cep, endereco, uf, nome_munic, bairro;
};

struct TPedidoCep {
  std::string Operacao;                         // "ConsultaCep", "ConsultaEndereco"
  std::map<std::string, std::string> Argumentos;  // by name
  std::string Acao;                               // SOAPAction as sent
};

class FakeCep {
 public:
  FakeCep();
  std::string Host() const { return http_.BaseUrl(); }
  void EsperaToken(std::string token);
  // The answer to ConsultaCep of eight digits.
  void Conhece(const TCepFake& cep);
  void RespondeEndereco(std::vector<TCepFake> lista);
  std::vector<TPedidoCep> Pedidos() const;

  // The rpc answer of an operation with these elements.
  static std::string Resposta(const std::string& operacao, const std::vector<TCepFake>& lista);

 private:
  TScriptedReply Atende(const TRecordedRequest& r);
  mutable std::mutex mutex_;
  std::string token_;
  std::map<std::string, TCepFake> ceps_;
  std::vector<TCepFake> enderecos_;
  std::vector<TPedidoCep> pedidos_;
  FakeHttpServer http_;
};

}  // namespace testsupport
