#pragma once
// The document manager of a point of sale with its SAT device, on loopback: it issues the
// coupons sent to /ManagerAPIWeb/nfce/envia (code 06000), answers their state by integration
// id at nfce/consultaoffline (06000 issued, 07000 cancelled), cancels at nfce/cancela (07000)
// and prints at nfce/imprime, on its printer or as a PDF it serves. Answers are fields split
// by the delimiter; a request without the expected cookie gets an EXCEPTION answer. A test may
// put coupons on the device and script any path's answer.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/servidores/FakeHttpServer.h"

namespace testsupport {

struct TCupomSat {
  std::string chave, numero, codigo = "06000", data = "2026-03-16", hora = "09:31:05";
  std::string descricao = "Emitido com sucesso + conteudo notas.";
};

struct TPedidoSat {
  std::string Metodo, Caminho, Consulta, Corpo, Cookie;  // Corpo URL-decoded
};

class FakeSatManager {
 public:
  FakeSatManager();
  int Porta() const { return http_.Port(); }
  void EsperaCookie(std::string cookie);
  void Delimitador(std::string d);
  // From now on the path ("envia", "consultaoffline", "cancela", "imprime") answers this.
  void Responde(const std::string& caminho, std::string resposta);
  void Conhece(const std::string& idIntegracao, TCupomSat cupom);
  TCupomSat Cupom(const std::string& idIntegracao) const;
  // Requests whose path ends in caminho ("" every one).
  std::vector<TPedidoSat> Pedidos(const std::string& caminho = "") const;

 private:
  TScriptedReply Atende(const TRecordedRequest& r);
  std::string Junta(const std::vector<std::string>& campos) const;
  mutable std::mutex mutex_;
  std::string cookie_, delimitador_ = "|";
  std::map<std::string, std::string> respostas_;
  std::map<std::string, TCupomSat> cupons_;
  std::vector<TPedidoSat> pedidos_;
  int sequencia_ = 0;
  FakeHttpServer http_;
};

}  // namespace testsupport
