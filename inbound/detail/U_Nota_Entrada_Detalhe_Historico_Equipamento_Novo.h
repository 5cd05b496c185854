#pragma once
// "Detalhes Histórico do Equipamento": one history entry of an inbound note for a piece of
// equipment the note's items are charged to. Only such equipment can be chosen or typed, and
// an entry whose equipment lost its charge on the note cannot be saved.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, TF_DetailGrid2)
 public:
  // Edits the current entry of the window's Q_HistoricoEquip.
  explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TF_Nota_Entrada_Detalhe_Novo& janela);

  vcl::TDBEdit* DBEdit4;  // CODIGO_BEM
  vcl::TSpeedButton* b_equipamento;
  vcl::TDBText* DBText1;  // DESCRICAO
  vcl::TDBMemo* DBMemo1;  // OBSERVACOES

  void FormCreate(vcl::TObject* Sender) override;
  void b_equipamentoClick(vcl::TObject* Sender);
  void DBEdit4Exit(vcl::TObject* Sender);
  void DBEdit4KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

  // The equipment of `idBem` is charged on a distribution line of an item the note still has.
  static bool BemLancadoNaNota(const rtl::Variant& idBem, double nota);

 private:
  data::TDataSet& Linha() const;
  TF_Nota_Entrada_Detalhe_Novo& janela_;
};

extern TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo*
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
