#pragma once
// "Detalhe Recebimento Cheque": one post-dated cheque of a cheque receipt, typed or read from
// the workstation's serial cheque reader. Its saves are steps of the receipt's transaction.
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/CPort.h"
#include "platform/vcl/Vcl.h"

class TF_Recebimento_Titulo_Cheque;

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_Recebimento_Titulo_Cheque_Detalhe, TF_DetailGrid2)
 public:
  explicit TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo_Cheque& janela);
  ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

  vcl::TDBEdit* DBEditBanco;
  vcl::TSpeedButton* b_banco;
  vcl::TDBText* DBTextBanco;
  vcl::TDBEdit* DBEditAgencia;
  vcl::TDBEdit* DBEditConta;
  vcl::TDBEdit* DBEditCheque;
  vcl::TDBEdit* DBEditCodBarra;
  vcl::TButton* b_codbarra;
  vcl::TDBEdit* DBEditValor;
  vcl::TDBEdit* DBEditVencimentoOriginal;
  vcl::TDBEdit* DBEditVencimento;
  vcl::TDBEdit* DBEditCliente;
  vcl::TLabel* LabelCliente;
  vcl::TLabel* Label_Empenho;
  vcl::TDBEdit* DBEditEmpenho;
  vcl::TDBText* DBTextEmpenho;
  vcl::TDBEdit* DBEditPortador;
  vcl::TDBEdit* DBEditEspecie;
  vcl::TSpeedButton* b_especie;
  vcl::TDBText* DBTextEspecie;
  vcl::TButton* b_configurar;
  vcl::TComLed* ComLed1;
  vcl::TComPort* ComPort1;
  vcl::TComDataPacket* ComDataPacket1;

  int utiliza_leitor_cheque = 0;
  bool mostra_valor = false;
  std::string Tipo_Leitor;

  void FormShow(vcl::TObject* Sender) override;
  void Grava() override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void ConfiguraLeitor();
  // A reader packet (or the barcode field's text): bank, agency, cheque and account from it.
  void ComDataPacket1Packet(const std::string& linha);
  // False when the field keeps the focus.
  bool DBEditCodBarraExit();
  // Before a new cheque is saved: a barcode that does not fit stops it (told once, also when
  // the field's exit just told it).
  void ConfereCodigoBarra();
  void DBEditBancoExit();
  void DBEditEspecieExit();
  void DBEditVencimentoOriginalExit();
  void DBEditVencimentoExit();
  void b_bancoClick();
  void b_especieClick();
  void b_configurarClick();

 private:
  data::TDataSet& Cheque() const;
  bool Inserindo() const;
  void MostraCliente();
  void LeLinha(const std::string& linha);
  TF_Recebimento_Titulo_Cheque& janela_;
  bool codigoRecusado_ = false;
};
