#pragma once
// TF_SEFAZ ("Consulta Cadastro"): the taxpayer registry of a state asked for a CNPJ, through
// the document-manager server or, for a company on the in-process kit, through the kit; the
// answers are kept a day in ZELTA.CACHE_CADASTRO. Used without showing it (ConsultaCNPJ, by the
// load and order checks) or shown modally (ConsultaNovoCNPJ), where the clerk compares the
// registry address with the postal code's and confirms one.
#include <string>

#include "edoc/manager/U_CEP.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

struct TXMLCadastro {
  std::string XML, SituacaoRetorno, MotivoRetorno, SituacaoCadastro, Nome, Fantasia, CNPJ, IE,
      Endereco, Numero, Bairro, Cidade, CEP, UF, RegimeApuracao, CNAE;
};

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

// The result of a query: 0 enabled, 1 not enabled, -1 an answer of another status, 9 no usable
// answer (no parameters, no connection, an error answer, no cStat).
inline constexpr int kCadastroHabilitado = 0;
inline constexpr int kCadastroNaoHabilitado = 1;
inline constexpr int kCadastroOutraSituacao = -1;
inline constexpr int kCadastroSemResposta = 9;

class TF_SEFAZ : public vcl::TForm {
  VCL_CLASS(TF_SEFAZ, vcl::TForm)
 public:
  explicit TF_SEFAZ(vcl::TComponent* AOwner);
  ~TF_SEFAZ() override;

  double _CodigoEmpresa = 0;
  TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
  std::string _Documento;
  int _Resultado = 0;
  TF_CEP* _F_CEP = nullptr;
  int v_Height = 0;
  TXMLCadastro XMLCadastro;
  // Why the last answer could not be kept in the day cache (empty when it was, or none came).
  std::string FalhaCache;

  vcl::TComboBox* cmbUF;
  vcl::TEdit* edDocumento;
  vcl::TLabel* LTipoDocumento;
  vcl::TLabel* LProgresso;
  vcl::TButton* cxButton1;
  vcl::TPanel* Panel1;
  vcl::TLabel* L_nome;
  vcl::TRadioButton* R_endereco1;
  vcl::TRadioButton* R_endereco2;
  vcl::TLabel* L_cep;
  vcl::TButton* b_confirmar;

  int ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF);
  int ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ);
  void Inicializa(double CodigoEmpresa);
  std::string NomeDocumento() const;

  void FormShow(vcl::TObject* Sender);
  void cxButton1Click(vcl::TObject* Sender);
  void b_confirmarClick(vcl::TObject* Sender);

 private:
  void ConsultaCadastro(const std::string& documento, const std::string& uf, TXMLCadastro& r);
  void Progresso(const std::string& texto);
  void MostraEndereco();
};

bool FindString(const std::string& sSubString, const std::string& sString);
// The text between the first <tag> and the first </tag>; empty when either is missing.
std::string GetValueTag(const std::string& sTag, const std::string& sXML);
