#version 110

// Shows the copied image, its brightness pulsing gently with the spin: the
// colour is scaled between 0.85 and 1, four pulses per turn of the cube.
//
// inv grows without bound (0.04 a frame, past 10^5 after long runs), and sin
// of such a value loses the phase in the GPU's own range reduction. The phase
// is therefore taken in cycles with fract(inv / 9.0): fract is exact for any
// float, so the sine only ever sees [0, 2 pi) and the pulse stays as smooth
// as inv itself is fine (at the largest inv a step is under 1/100 cycle).
uniform sampler2D sourceImage; // unit 0: never set, so it stays 0
uniform float inv;

varying vec2 texCoord;

const float pulsePeriod = 9.0;
const float pulseDepth = 0.15;

void main()
{
    vec4 texel = texture2D(sourceImage, texCoord);
    float pulse = 0.5 + 0.5 * sin(6.2831853 * fract(inv / pulsePeriod));
    gl_FragColor = vec4(texel.rgb * (1.0 - pulseDepth * pulse), texel.a);
}
