#pragma once
// The XML-import dialog as the first generation sees it, played by a test: the company and
// the document kind it chose, and what the window asked of it. While alive it is the dialog
// that created the window.
#include <string>

#include "inbound/import/DialogoDadosXml.h"

namespace testsupport {

class TDialogoDadosXmlTeste : public TDialogoDadosXml {
 public:
  explicit TDialogoDadosXmlTeste(double empresa, int tipo = 0) : empresa_(empresa), tipo_(tipo) {
    anterior_ = F_Dados_XML_Novo;
    F_Dados_XML_Novo = this;
  }
  ~TDialogoDadosXmlTeste() override { F_Dados_XML_Novo = anterior_; }
  TDialogoDadosXmlTeste(const TDialogoDadosXmlTeste&) = delete;
  TDialogoDadosXmlTeste& operator=(const TDialogoDadosXmlTeste&) = delete;

  rtl::Variant codEmpresa() const override { return rtl::Variant(empresa_); }
  int RGPTIPO() const override { return tipo_; }
  void LimpaChaveAcesso() override { chaveLimpa = true; }
  void SetCNPJDestinatario(const std::string& cnpj) override { CNPJDestinatario = cnpj; }
  void moverXML() override { ++movimentos; }

  std::string CNPJDestinatario;
  bool chaveLimpa = false;
  int movimentos = 0;

 private:
  double empresa_;
  int tipo_;
  TDialogoDadosXml* anterior_ = nullptr;
};

}  // namespace testsupport
