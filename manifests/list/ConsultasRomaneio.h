#pragma once
// The statements of the manifest list and its day planning, in the Oracle dialect. Every value
// is a bound parameter; the window only switches between these texts.

// Companies the session may use (CODIGO_EMPRESA, RAZAO_SOCIAL as "( 01) Name", the integration
// settings of the company's sales parameters), ordered by the shown name.
extern const char* const kSqlEmpresas;

// The manifests of a company and period (:CODIGO_EMPRESA, :DATA_INICIAL, :DATA_FINAL,
// :SEQUENCIAL_ROMANEIO, 0 for every number, :SITUACAO 'A' or 'C'), newest first, with the
// derived columns of the list but SEQUENCIAL_NOTASAIDA, ALTERA_TRANSBORDO and
// SEQUENCIAL_NOTA_SAIDA, which MontaConsultaRomaneios (Romaneio.h) adds from NOTAS_DO_GRUPO and
// SEQUENCIAL_NOTA_REENTREGA.
extern const char* const kSqlRomaneios;
// What the list's cached rows write back.
extern const char* const kSqlRomaneioInsere;
extern const char* const kSqlRomaneioAltera;
extern const char* const kSqlRomaneioExclui;

// Cancels one manifest (:USUARIO, :DATA, :MOTIVO, :SEQUENCIAL_ROMANEIO).
extern const char* const kSqlCancelaRomaneio;

// The number search: the manifests of :CODIGO_EMPRESA dated :DATA_INICIAL to :DATA_FINAL.
extern const char* const kSqlPesquisaRomaneio;

// Day planning.
// Orders per delivery sector (:CODIGO_EMPRESA, :DATA_ENTREGA 0/1, :DATA_INICIAL, :DATA_FINAL,
// :ID_JANELA_ENTREGA 0 for every window, :EXIBIR_TODOS 0/1).
extern const char* const kSqlSetoresEntrega;
// The open orders of one sector (:ID_SETOR_ENTREGA, 0 for "Sem Setor Definido", and the filters
// of the sectors).
extern const char* const kSqlPedidosDisponiveis;
// The manifests of :DATA_BASE with their sums (:CODIGO_EMPRESA, :ID_JANELA_ENTREGA).
extern const char* const kSqlRomaneiosPlanejados;
extern const char* const kSqlAtualizaObservacaoRomaneio;
// The orders of one manifest (:CODIGO_EMPRESA, :ROMANEIO) in loading order.
extern const char* const kSqlPedidosRomaneioPlanejado;

// A new manifest for a sector (:CODIGO_EMPRESA, :DATA_SAIDA, :USUARIO, :ID_SETOR_ENTREGA,
// :OBSERVACOES); the key comes from the sequence.
extern const char* const kSqlCriaRomaneioSetor;
// Locks a manifest of the planning (:SEQUENCIAL_ROMANEIO): a row while it is active and none of
// its orders is billed.
extern const char* const kSqlTravaRomaneioPlanejado;
// An order into (:SEQUENCIAL_ROMANEIO, :USUARIO, :ORDEM_CARREGAMENTO, :DATA) or out of a
// manifest (:ROMANEIO_ESPERADO), by :SEQUENCIAL_PEDIDO; each changes no row when the order is no
// longer as the planning showed it.
extern const char* const kSqlIncluiPedidoRomaneio;
extern const char* const kSqlRetiraPedidoRomaneio;
// One place up or down the loading order (:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO), inside the
// caller's transaction.
extern const char* const kBlocoAdiantaOrdemCarregamento;
extern const char* const kBlocoRetardaOrdemCarregamento;

// The delivery windows offered by the window search, "<Todas>" first.
extern const char* const kSqlPesquisaJanelaEntrega;
