// A warehouse's return file, on any bytes: its first line chooses a layout (eight fields, each
// a position and a length, from its bytes), every other line is cut by it and by a fixed
// layout, and the quantity and weight read as numbers; a cut text is never longer than its
// field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "billing/detail/RemessaArmazenagem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  static const char* const kNomes[] = {
      "SEQUENCIAL_PEDIDO", "CODIGO_PRODUTO", "QUANTIDADE", "PESO",
      "CODIGO_BARRA",      "UNIDADE",        "CARGA",      "LINHA_ENTREGA"};
  const std::vector<TCampoLayoutRemessa> fixo = {{"SEQUENCIAL_PEDIDO", 1, 10},
                                                 {"CODIGO_PRODUTO", 11, 8},
                                                 {"QUANTIDADE", 19, 8},
                                                 {"PESO", 27, 12},
                                                 {"CODIGO_BARRA", 39, 44},
                                                 {"UNIDADE", 83, 3},
                                                 {"CARGA", 86, 10},
                                                 {"LINHA_ENTREGA", 96, 4}};
  std::vector<TCampoLayoutRemessa> escolhido;
  const size_t primeira = std::min(texto.find('\n'), texto.size());
  for (size_t i = 0; i + 1 < primeira && escolhido.size() < 8; i += 2)
    escolhido.push_back({kNomes[escolhido.size()], static_cast<signed char>(texto[i]),
                         static_cast<signed char>(texto[i + 1])});
  for (size_t inicio = primeira + 1; inicio < texto.size();) {
    size_t fim = std::min(texto.find('\n', inicio), texto.size());
    std::string_view linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    inicio = fim + 1;
    const std::vector<TCampoLayoutRemessa>* layouts[] = {&fixo, &escolhido};
    for (const std::vector<TCampoLayoutRemessa>* layout : layouts) {
      const TLinhaRemessa l = CortaLinhaRemessa(*layout, linha);
      for (const TCampoLinha* c : {&l.SequencialPedido, &l.CodigoProduto, &l.Quantidade, &l.Peso,
                                   &l.CodigoBarra, &l.Unidade, &l.Carga, &l.LinhaEntrega})
        if (c->Texto.size() > linha.size()) std::abort();
      double v = 0;
      NumeroArquivo(l.Quantidade.Texto, v);
      NumeroArquivo(l.Peso.Texto, v);
    }
  }
  return 0;
}
