// The insurer's replies, read apart from the exchange and the settings: the SOAP reply of the
// endorsement service and the endorsement answer it carries.
#include <pugixml.hpp>

#include "edoc/manager/U_AverbacaoSeguro.h"
#include "edoc/manager/U_AverbacaoSeguroATM.h"
#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string DeLatin1(const std::string& s) {
  std::string r;
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      r += ch;
    } else {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

bool EmLatin1(const std::string& tipo, const std::string& corpo) {
  const std::string t = rtl::UpperCase(tipo + " " + corpo.substr(0, 100));
  return t.find("ISO-8859-1") != std::string::npos || t.find("LATIN1") != std::string::npos;
}

std::string Filho(pugi::xml_node no, const char* nome) {
  return no.child(nome).text().get();
}

void Documento(pugi::xml_node no, TXMLAverbacao& r) {
  r.NumDoc = Filho(no, "NUMDOC");
  r.SerieDoc = Filho(no, "SERIEDOC");
  r.FilialDoc = Filho(no, "FILIALDOC");
  r.CNPJEmissor = Filho(no, "CNPJEMISSOR");
}

void Protocolo(pugi::xml_node no, TXMLAverbacao& r) {
  pugi::xml_node p = no.child("PROTOCOLO");
  r.DataAverbacao = Filho(p, "DATA");
  r.HoraAverbacao = Filho(p, "HORA");
  r.ProtocoloAverbacao = Filho(p, "PROTOCOLONUMERO");
}

}  // namespace

std::string LeRespostaATM(const std::string& tipoConteudo, const std::string& corpo, int status) {
  const std::string resposta = EmLatin1(tipoConteudo, corpo) ? DeLatin1(corpo) : corpo;
  // The declaration names the bytes as they came; the text is UTF-8 from here on.
  std::string semDeclaracao = resposta;
  if (semDeclaracao.rfind("<?xml", 0) == 0) {
    const size_t fim = semDeclaracao.find("?>");
    if (fim != std::string::npos) semDeclaracao.erase(0, fim + 2);
  }
  net::TSoapFault falha;
  if (net::ReadSoapFault(semDeclaracao, falha)) throw net::ESoapFault(falha);
  if (status < 200 || status >= 300)
    throw rtl::Exception("A seguradora respondeu HTTP " + std::to_string(status));
  pugi::xml_document d;
  if (!d.load_string(net::SoapBodyXml(semDeclaracao).c_str()))
    throw rtl::Exception("Resposta da seguradora ilegível");
  pugi::xml_node resultado = d.first_child().first_child();
  return resultado.text().get();
}

TXMLAverbacao lerRetornoAverbacao(const std::string& resposta) {
  TXMLAverbacao r;
  const std::string maiuscula = rtl::UpperCase(resposta);
  const char* tipo = maiuscula.find("<AVERBADO>") != std::string::npos ? "AVERBADO"
                     : maiuscula.find("<TESTE>") != std::string::npos  ? "TESTE"
                                                                       : "ERRO";
  r.XML = resposta;
  r.tipoRetorno = std::string(tipo) == "AVERBADO" ? trAverbado
                  : std::string(tipo) == "TESTE"  ? trTeste
                                                  : trErroAverbacao;
  pugi::xml_document d;
  if (!d.load_string(resposta.c_str()))
    throw rtl::Exception("Retorno da averbação ilegível: a seguradora não devolveu um XML.");
  pugi::xml_node no = d.document_element().child(tipo);
  if (!no) return r;
  Documento(no, r);
  if (r.tipoRetorno != trErroAverbacao) {
    Protocolo(no, r);
    return r;
  }
  pugi::xml_node detalhe = no.child("ERRODETALHE");
  r.CodigoErro = Filho(detalhe, "CODIGO");
  r.ValorEnviado = Filho(detalhe, "VALORENVIADO");
  r.ValorEsperado = Filho(detalhe, "VALORESPERADO");
  r.Limite = Filho(detalhe, "LIMITE");
  r.DescCompletaErro = Filho(detalhe, "DESCCOMPLETA");
  // Already endorsed: the insurer gives the earlier endorsement's protocol.
  if (r.CodigoErro == "001") {
    Protocolo(detalhe, r);
    r.tipoRetorno = trAverbado;
  }
  return r;
}
