#pragma once
// The attachments of an inbound invoice and of every payable linked to it, read-only; a file
// name opens the file.
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form5 {
  VCL_CLASS(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada, TF_Single_Form5)
 public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(vcl::TComponent* AOwner);
  ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

  data::TQuery* Q_NotaEntradaAnexos;
  data::TDataSource* DS_NotaEntradaAnexos;
  vcl::TDBGrid* cxGridAnexos;

  // Reads the invoice's attachments; false when it has none.
  bool Abre(const rtl::Variant& nota);
  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(vcl::TObject* Sender);
};

// The list of an inbound invoice's attachments, the invoice bound as :NOTA: TIPO 'N' its own
// (ID_ANEXO of ZELTA_MAT.NOTA_ENTRADA_ANEXOS), 'T' those of its payables (ZELTA_FIN.
// TITULO_PAGAR_ANEXOS), with ORIGEM, DESCRICAO and NOME_ARQUIVO.
const char* SqlAnexosNotaEntrada();
// Hands a listed attachment to the desktop (AbreAnexo).
void AbreAnexoNotaEntrada(const std::string& tipo, const rtl::Variant& idAnexo);
