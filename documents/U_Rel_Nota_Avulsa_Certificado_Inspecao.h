#pragma once
// TF_Rel_Nota_Avulsa_Certificado_Inspecao ("Parâmetros de Impressão do Certificado / Guia"):
// the print parameters of one invoice's sanitary certificate or transit permit, the text
// printer set up for the printout the configuration names, and what the printouts read and
// call: the summary of the invoice's products, the consignee check, the edible check and the
// totals block of each customer layout.
#include <string>

#include "frame/forms/C_Print_Form.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"
#include "printouts/PaginasCertificado.h"

// The row of the configured name (exact, letter case counts), or nullptr: the page of the
// printout layout of that name, else of a name of the older configurations.
const TGeometriaCertificado* GeometriaGuiaTransito(const std::string& nome);
const TGeometriaCertificado* GeometriaCertificado(const std::string& nome);

// The edible flag of the invoice's products (a null read as 0), by the invoice's key. An
// invoice with no product shows "Não há produtos para imprimir!" and a mixed one is refused,
// both with a silent abort.
int ProdutoComestivelNota(double sequencialNotaSaida);

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
  VCL_CLASS(TF_Rel_Nota_Avulsa_Certificado_Inspecao, TF_Print_Form)
 public:
  explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(vcl::TComponent* AOwner);
  ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

  vcl::TRadioGroup* rgTipoDocumento;
  vcl::TEdit* edSerie;
  vcl::TEdit* edGrau1;
  vcl::TEdit* edGrau2;
  vcl::TNumEdit* edVias;
  vcl::TDateTimePicker* AdrockDateTimeEdit3;
  vcl::TEdit* edNumeroLacre;
  vcl::TEdit* edtEstabelecimentoOrigem;
  vcl::TEdit* edMeioTransporte;
  vcl::TEdit* edPlaca;
  vcl::TMemo* Memo1;
  vcl::TLabel* LblSIF;
  vcl::TEdit* EdtSif;
  data::TQuery* Q_Relatorio;
  data::TQuery* Q_RelatorioZorvel;
  data::TQuery* Q_Parametro_Impressao;
  data::TQuery* Q_Verifica_Imprime_Dados;
  print::TRDprint RDprint1;

  // What the opener hands over: the invoice (key, number, company) and the e-document
  // selection's current city and company name.
  double NotaSaida = 0;
  double NumeroNota = 0;
  double CodigoEmpresa = 0;
  std::string CidadeSelecao;
  std::string NomeEmpresaSelecao;

  int Col = 0;
  double Total_Quantidade = 0;
  double Total_Peso = 0;
  double Total_Formulario_Qtde = 0;
  double Total_Formulario_Peso = 0;
  std::string Consignatario_Ini, Destino_Ini, Consignatario_Fim, Destino_Fim;
  bool ImprimeDiversos = false;
  bool ChecouDiversos = false;
  int layout_comestivel = 0;

  void FormShow(vcl::TObject* Sender) override;
  void B_VisualizaClick(vcl::TObject* Sender) override;

  void VerificaDiversos();
  std::string RemoveChar(const std::string& Line);
  int VerificaProdutoComestivelNaoComestivel();
  void ImprimeTotaisCertificadoSanitario();
  void ImprimeTotaisCertificadoSanitarioWendrel();
  void ImprimeTotaisGuiaTransitoWendrel();
  void ImprimeTotaisGuiaTransitoZorvel();
  void ImprimeTotaisGuiaTransitoZorvelPlenar();
  void ImprimeTotaisGuiaTransitoPandril();

 private:
  void ChamaImpressaoCertificado();
  void ChamaImpressaoGuiaTransito();
  void AplicaGeometria(const TGeometriaCertificado* g, int linhas, int colunas);
  void ImprimeBloco(int bloco);
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;

// The certificates button of the e-document windows: the dialog once per selected document
// (columns SEQUENCIAL_NOTA and CODIGO_EMPRESA), each shown modally and released.
void ImprimeCertificadosSelecao(vcl::TComponent* dono, data::TQuery& selecao);
