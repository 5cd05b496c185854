#pragma once
// "Informações para o Título": what the database needs to generate a printed freight bill's
// payable title (or inbound invoice) and receivable title: cost objects, accounts, collection
// type, due dates and remarks. Defaults come from the company's sales parameters and the bill's
// nature of cargo; on OK the values go to the freight-bill list's fields.
#include <string>

#include "frame/forms/C_Filter.h"
#include "freight/FretesCTRCTitulos.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Fretes_CTRC_Lista;

// What verifica_conta_contabil does to a side's cost object for the account's cost centre flag
// and number of linked cost objects.
struct TRegraObjetoCusto {
  bool assume = false;   // the field takes the account's only cost object
  bool limpa = false;    // the field and its description are cleared
  bool editavel = true;  // field writable and search button enabled
};
TRegraObjetoCusto RegraObjetoCusto(const rtl::Variant& possuiCentroCusto, long long objetos);

class TF_Fretes_CTRC_Titulo : public TFilter {
  VCL_CLASS(TF_Fretes_CTRC_Titulo, TFilter)
 public:
  // `condicoes`: those the list evaluated for the bill under its cursor.
  TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC_Lista* lista, const TCondicoesTitulo& condicoes);

  vcl::TPanel* Panel1;  // payable
  vcl::TPanel* Panel2;  // receivable
  vcl::TGroupBox* GroupBox1;
  vcl::TGroupBox* GroupBox2;
  vcl::TEdit* Edit1;  // payable cost object
  vcl::TEdit* Edit5;  // payable account
  vcl::TcxDateEdit* Vencimento_Pagar;
  vcl::TMemo* Memo1;
  vcl::TEdit* Edit2;  // receivable cost object
  vcl::TEdit* Edit3;  // collection type
  vcl::TcxDateEdit* Vencimento_Receber;
  vcl::TEdit* Edit4;  // receivable account
  vcl::TMemo* Memo2;
  vcl::TLabel* Label2;
  vcl::TLabel* Label13;
  vcl::TLabel* Label4;
  vcl::TLabel* Label6;
  vcl::TLabel* Label10;
  vcl::TLabel* Label_Vencimento_Pagar;
  vcl::TLabel* Label_Conta_Receber;
  vcl::TSpeedButton* SpeedButton17;  // Edit1
  vcl::TSpeedButton* SpeedButton4;   // Edit5
  vcl::TSpeedButton* SpeedButton1;   // Edit2
  vcl::TSpeedButton* SpeedButton2;   // Edit3
  vcl::TSpeedButton* SpeedButton3;   // Edit4
  data::TQuery* Q_Parametro_Receber;
  data::TQuery* Q_FreteCTRC;
  data::TQuery* Q_NaturezaCarga;
  data::TQuery* Q_ContaContabil;

  int plano_contas_unificado = 0;

  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;
  // `tipo` "P" payable or "R" receivable.
  void verifica_conta_contabil(double codigo_empenho, const std::string& tipo);
  // The nature's inclui_titulo_pagar (0 without a nature).
  int IncluiTituloPagar() const;

  void Edit1Exit(vcl::TObject* Sender);
  void Edit2Exit(vcl::TObject* Sender);
  void Edit3Exit(vcl::TObject* Sender);
  void Edit4Exit(vcl::TObject* Sender);
  void Edit5Exit(vcl::TObject* Sender);
  void VencimentoExit(vcl::TcxDateEdit* data);

 private:
  void ObjetoCustoExit(vcl::TEdit* e, vcl::TLabel* l);
  void ContaExit(vcl::TEdit* e, vcl::TLabel* l, const std::string& tipo);
  void PesquisaObjetoCusto(vcl::TEdit* e, vcl::TEdit* conta, const std::string& tipo);
  void PesquisaConta(vcl::TEdit* e);
  void Pesquisa(vcl::TEdit* e, const std::string& sql, int resultado, int campo);
  void Trava(vcl::TEdit* e, vcl::TSpeedButton* b, bool travado);
  rtl::Variant Natureza(const char* coluna) const;

  TF_Fretes_CTRC_Lista* lista_;
  TCondicoesTitulo condicoes_;
};

extern TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo;
