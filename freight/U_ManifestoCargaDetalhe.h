#pragma once
// "Manifesto Carga Detalhe": one cargo manifest with its freight bill, remark and the invoices
// it lists; F8 adds the invoices the freight bill names.
#include <cstdint>
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_ManifestoCarga;

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_ManifestoCargaDetalhe, TF_DetailGrid2)
 public:
  explicit TF_ManifestoCargaDetalhe(TF_ManifestoCarga* lista);

  TF_ManifestoCarga* Lista;
  vcl::TDBEdit* DBEdit1;                      // NUMERO_MANIFESTO
  vcl::TcxDBDateEdit* AdrockDBDateTimeEdit1;  // DATA_EMISSAO
  vcl::TDBMemo* DBMemo1;                      // OBSERVACAO
  vcl::TDBEdit* DBNumEdit2;                   // NUMERO_CTRC
  vcl::TSpeedButton* SpeedButton1;            // freight-bill search
  vcl::TSpeedButton* SpeedButton2;            // add the bill's invoices (F8)
  vcl::TSpeedButton* b_Exclui;
  vcl::TDBGrid* DBGrid1;
  data::TQuery* Q_ManifestoCargaItem;
  data::TUpdateSQL* upd_ManifestoCargaItem;
  data::TDataSource* DS_ManifestoCargaItem;

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void DBNumEdit2Exit(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void b_ExcluiClick(vcl::TObject* Sender);
  void ReabreItens();

 private:
  data::TQuery& Manifesto() const;
  // The bill of the number typed: its key (0 without one) and its invoice list.
  void LeFrete();
  std::string notas_;
  bool novo_ = false;
  std::int64_t numeroTomado_ = 0;
};
