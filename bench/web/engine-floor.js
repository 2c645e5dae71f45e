// The engine floor's only work: compiling the site's dentaku.wasm, begun as soon as the page
// starts to be read. The benchmark takes the page as ready once the compilation has ended.
WebAssembly.compileStreaming(fetch('../dentaku.wasm')).then(() => {
  document.documentElement.dataset.compiled = '';
});
