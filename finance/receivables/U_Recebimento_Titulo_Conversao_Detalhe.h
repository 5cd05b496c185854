#pragma once
// "Detalhes Recebimento" of one new title of a conversion: company, species, agent, commitment,
// collection species, bank, currency, number, value, fine, interest, discount and dates.
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_Recebimento_Titulo_Conversao_Detalhe, TF_DetailGrid2)
 public:
  TF_Recebimento_Titulo_Conversao_Detalhe(vcl::TComponent* AOwner, data::TDataSource* destino);

  vcl::TDBEdit* DBEditLocal;
  vcl::TSpeedButton* b_local;
  vcl::TDBEdit* DBEditEmpresa;
  vcl::TSpeedButton* b_empresa;
  vcl::TLabel* lbEmpresa;
  vcl::TDBEdit* DBEditCliente;
  vcl::TLabel* lbCliente;
  vcl::TDBEdit* DBEditEspecie;
  vcl::TSpeedButton* b_especie;
  vcl::TDBEdit* DBEditRepresentante;
  vcl::TSpeedButton* b_representante;
  vcl::TLabel* Label_Empenho;
  vcl::TDBEdit* DBEditEmpenho;
  vcl::TSpeedButton* b_empenho;
  vcl::TDBEdit* DBEditEspecieCobranca;
  vcl::TSpeedButton* b_especie_cobranca;
  vcl::TDBEdit* DBEditBanco;
  vcl::TSpeedButton* b_banco;
  vcl::TLabel* lbBanco;
  vcl::TDBEdit* DBEditIndice;
  vcl::TSpeedButton* b_indice;
  vcl::TDBEdit* DBEditNumero;
  vcl::TDBEdit* DBEditValor;
  vcl::TDBEdit* DBEditMulta;
  vcl::TDBEdit* DBEditMora;
  vcl::TDBEdit* DBEditDesconto;
  vcl::TDBEdit* DBEditDataDesconto;
  vcl::TDBEdit* DBEditDespesas;
  vcl::TDBEdit* DBEditNumeroBanco;
  vcl::TDBEdit* DBEditObservacao;
  vcl::TDBEdit* DBEditEmissao;
  vcl::TDBEdit* DBEditVencimentoOriginal;
  vcl::TDBEdit* DBEditVencimento;

  int plano_contas_unificado = 0;

  void FormShow(vcl::TObject* Sender) override;
  // The checks before a new title is written; a refusal shows its message and aborts.
  void AntesGravar(data::TDataSet& titulo);
  void VencimentoOriginalExit(vcl::TObject* Sender);
  void DescontoEnter(vcl::TObject* Sender);
  void DataDescontoEnter(vcl::TObject* Sender);

 private:
  void Liga(vcl::TDBEdit* edit, vcl::TSpeedButton* botao, void (TF_Recebimento_Titulo_Conversao_Detalhe::*saida)(),
            std::string (TF_Recebimento_Titulo_Conversao_Detalhe::*sql)(), int resultado, bool palavra);
  void LocalExit();
  void EmpresaExit();
  void EspecieExit();
  void RepresentanteExit();
  void EmpenhoExit();
  void EspecieCobrancaExit();
  void BancoExit();
  void IndiceExit();
  std::string SqlEmpresa();
  std::string SqlEspecie();
  std::string SqlRepresentante();
  std::string SqlEmpenho();
  std::string SqlEspecieCobranca();
  std::string SqlBanco();
  std::string SqlIndice();
  data::TDataSet& Titulo();
  bool Editando();
  data::TDataSource* destino_;
};
