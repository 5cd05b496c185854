#pragma once
// The bank register's rules outside its windows: the identity lock of a bank whose slip
// parameters were approved, the barcode types' single default, field order and column-name
// check, and the copy of a type with its fields to another bank.
#include <cstdint>
#include <string>

#include "platform/rtl/Variant.h"

// True when an approved slip parameter (ZELTA_FIN.HOMOLOGACAO_BOLETO) names an account of an
// agency of this bank, or an account whose correspondent account is one.
bool BancoComBoletoHomologado(const rtl::Variant& codigoBanco);

// The search of the field dialog: the column names of the payable modality row.
extern const char* const kSqlCamposModalidade;
// True when `nome` is a column of ZELTA_FIN.TITULO_PAGAR_MODALIDADE (the data dictionary).
bool NomeCampoModalidadeValido(const std::string& nome);

// Another type of the bank, not `idTipo`, is its default.
bool OutroTipoCodBarPadrao(const rtl::Variant& codigoBanco, const rtl::Variant& idTipo);
// Order of a new field: the highest order of the type's barcode fields (kind 0) plus one.
std::int64_t ProximaOrdemCampoBoleto(const rtl::Variant& idTipo);
// How many fields the type has.
std::int64_t QuantidadeCamposBoleto(const rtl::Variant& idTipo);

// Copies the type with all its fields to the destination bank as a new, non-default type, in
// one step of the shared session: everything or nothing. Returns the new type's key (0 when
// the origin type no longer exists).
std::int64_t CopiaTipoCodBar(const rtl::Variant& idTipoOrigem, const rtl::Variant& bancoDestino);
